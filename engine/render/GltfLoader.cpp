// Reads glTF files into engine models, mirroring X on the way in (glTF is right-handed,
// the engine left-handed): positions, normals and translations negate x, rotations negate
// their y and z parts, matrices are conjugated by the mirror, and triangles turn round so
// they still wind outward.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <map>
#include <mutex>
#include <system_error>

#include "engine/core/AssetPaths.h"
#include "engine/render/GltfInclude.h"
#include "engine/render/Model.h"
#include "engine/render/ModelLod.h"

namespace engine {
namespace {

// Serves normals as well as points, since both just change the sign of x.
Vec3 MirrorPoint(Vec3 p) { return {-p.x, p.y, p.z}; }
// A mirror across x leaves turns about x alone and reverses turns about y and z. A quarter turn
// about y, with w and y both 0.707, comes out with y at -0.707.
Quat MirrorRotation(Quat q) { return {q.w, q.x, -q.y, -q.z}; }
// The same mirror for animation values, which stay in glTF's x, y, z, w order, while the Quat
// constructor above takes w first.
glm::vec4 MirrorQuatVec(glm::vec4 q) { return {q.x, -q.y, -q.z, q.w}; }
Mat4 MirrorMatrix(const Mat4& m) {
    // The mirror is its own inverse, so applying it on both sides keeps products consistent:
    // mirroring a * b equals mirroring each and then multiplying. A translation of (2, 3, 4)
    // becomes (-2, 3, 4).
    const Mat4 s = glm::scale(Mat4(1), Vec3(-1, 1, 1));
    return s * m * s;
}

// Holds a reference to the parsed file, which must outlive it, and the error that its methods and
// the functions using it report through.
struct Reader {
    const tinygltf::Model& gltf;
    std::string error;

    // Keeps the first message, which is closest to the cause, and returns false so that callers
    // can fail in one statement.
    bool Fail(std::string text) {
        if (error.empty()) error = std::move(text);
        return false;
    }

    // The accessor's elements, `components` numbers each, as floats (normalised integers
    // scaled to 0..1 or -1..1 when the accessor says so, others as they are).
    bool Floats(int index, int components, std::vector<float>& out) {
        // A missing attribute arrives here as -1 and is refused like an index past the end.
        if (index < 0 || static_cast<size_t>(index) >= gltf.accessors.size()) return Fail("an accessor is missing");
        const tinygltf::Accessor& a = gltf.accessors[static_cast<size_t>(index)];
        if (a.sparse.isSparse) return Fail("sparse accessors are not read");
        if (tinygltf::GetNumComponentsInType(static_cast<uint32_t>(a.type)) != components)
            return Fail("an accessor has the wrong number of components");
        out.assign(a.count * static_cast<size_t>(components), 0.0f);
        if (a.bufferView < 0) return true;  // all zeros
        if (static_cast<size_t>(a.bufferView) >= gltf.bufferViews.size()) return Fail("a buffer view is missing");
        const tinygltf::BufferView& view = gltf.bufferViews[static_cast<size_t>(a.bufferView)];
        if (view.buffer < 0 || static_cast<size_t>(view.buffer) >= gltf.buffers.size())
            return Fail("a buffer is missing");
        const std::vector<unsigned char>& data = gltf.buffers[static_cast<size_t>(view.buffer)].data;
        const int size = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(a.componentType));
        // The distance between elements, which is larger than one element when several attributes
        // are interleaved in the same view.
        const int stride = a.ByteStride(view);
        if (size <= 0 || stride <= 0) return Fail("an accessor has an unknown component type");
        const size_t start = view.byteOffset + a.byteOffset;
        // With no elements, count - 1 would wrap round to a huge number, so the range test is
        // skipped.
        if (a.count > 0) {
            // The last element needs only its own bytes, not a whole stride. Ten normals
            // interleaved with positions, at offset 12 with stride 24, end at 12 + 9 * 24 + 12 =
            // 240, exactly the length of the data; a full last stride would wrongly reach 252.
            const size_t end =
                start + (a.count - 1) * static_cast<size_t>(stride) + static_cast<size_t>(components * size);
            if (end > data.size() || end > view.byteOffset + view.byteLength)
                return Fail("an accessor reaches past its buffer");
        }
        for (size_t i = 0; i < a.count; ++i) {
            const unsigned char* p = data.data() + start + i * static_cast<size_t>(stride);
            for (int c = 0; c < components; ++c, p += size) {
                float v = 0;
                switch (a.componentType) {
                    case TINYGLTF_COMPONENT_TYPE_FLOAT:
                        // Copied rather than cast, because the address need not be aligned for the
                        // type.
                        std::memcpy(&v, p, 4);
                        break;
                    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                        v = a.normalized ? *p / 255.0f : *p;
                        break;
                    case TINYGLTF_COMPONENT_TYPE_BYTE: {
                        const auto s = static_cast<signed char>(*p);
                        // Signed bytes reach -128, and -128 / 127 falls just below -1, so it is
                        // clamped; shorts are treated likewise.
                        v = a.normalized ? std::max(s / 127.0f, -1.0f) : s;
                        break;
                    }
                    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                        uint16_t u;
                        std::memcpy(&u, p, 2);
                        v = a.normalized ? u / 65535.0f : u;
                        break;
                    }
                    case TINYGLTF_COMPONENT_TYPE_SHORT: {
                        int16_t s;
                        std::memcpy(&s, p, 2);
                        v = a.normalized ? std::max(s / 32767.0f, -1.0f) : s;
                        break;
                    }
                    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
                        uint32_t u;
                        std::memcpy(&u, p, 4);
                        v = static_cast<float>(u);
                        break;
                    }
                    default:
                        return Fail("an accessor has an unknown component type");
                }
                out[i * static_cast<size_t>(components) + static_cast<size_t>(c)] = v;
            }
        }
        return true;
    }

    // Kept apart from Floats because a float cannot hold every whole number above 16777216, and a
    // rounded index would pick another vertex. Values are not compared with the vertex count here;
    // ReadPrimitive does that as it uses them.
    bool Indices(int index, std::vector<uint32_t>& out) {
        const tinygltf::Accessor& a = gltf.accessors.at(static_cast<size_t>(index));
        if (a.bufferView < 0 || static_cast<size_t>(a.bufferView) >= gltf.bufferViews.size())
            return Fail("an index list is missing");
        const tinygltf::BufferView& view = gltf.bufferViews[static_cast<size_t>(a.bufferView)];
        const std::vector<unsigned char>& data = gltf.buffers.at(static_cast<size_t>(view.buffer)).data;
        const int size = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(a.componentType));
        const int stride = a.ByteStride(view);
        // Leaves element sizes of 1, 2 and 4 bytes, the ones the loop below can read.
        if (a.type != TINYGLTF_TYPE_SCALAR || size <= 0 || size == 3 || size > 4 || stride <= 0)
            return Fail("an index list has the wrong type");
        const size_t start = view.byteOffset + a.byteOffset;
        if (a.count > 0 &&
            start + (a.count - 1) * static_cast<size_t>(stride) + static_cast<size_t>(size) > data.size())
            return Fail("an index list reaches past its buffer");
        out.resize(a.count);
        for (size_t i = 0; i < a.count; ++i) {
            const unsigned char* p = data.data() + start + i * static_cast<size_t>(stride);
            uint32_t v = 0;
            if (size == 1) v = *p;
            if (size == 2) {
                uint16_t u;
                std::memcpy(&u, p, 2);
                v = u;
            }
            if (size == 4) std::memcpy(&v, p, 4);
            out[i] = v;
        }
        return true;
    }
};

// Gives a node's local transform, already mirrored. A node carries either a matrix or separate
// parts; parts that are absent keep the defaults of JointTrs.
JointTrs NodeTrs(const tinygltf::Node& n) {
    JointTrs trs;
    if (n.matrix.size() == 16) {
        Mat4 m;
        // glTF and glm both store matrices column by column, so the numbers copy straight across.
        for (int i = 0; i < 16; ++i) glm::value_ptr(m)[i] = static_cast<float>(n.matrix[static_cast<size_t>(i)]);
        trs.translation = Vec3(m[3]);
        // Each of the first three columns is an axis stretched by its scale, so its length is that
        // scale: a column (0, 2, 0) gives 2.
        trs.scale = {glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))};
        trs.rotation = RotationOf(m);
    } else {
        if (n.translation.size() == 3)
            trs.translation = {static_cast<float>(n.translation[0]), static_cast<float>(n.translation[1]),
                               static_cast<float>(n.translation[2])};
        // The file stores w last and the constructor takes it first. Normalising removes rounding
        // in the stored values.
        if (n.rotation.size() == 4)
            trs.rotation = glm::normalize(Quat(static_cast<float>(n.rotation[3]), static_cast<float>(n.rotation[0]),
                                               static_cast<float>(n.rotation[1]), static_cast<float>(n.rotation[2])));
        if (n.scale.size() == 3)
            trs.scale = {static_cast<float>(n.scale[0]), static_cast<float>(n.scale[1]),
                         static_cast<float>(n.scale[2])};
    }
    // Scale runs along the node's own axes and has no direction to reverse, so it needs no
    // mirroring.
    trs.translation = MirrorPoint(trs.translation);
    trs.rotation = MirrorRotation(trs.rotation);
    return trs;
}

// One primitive's triangles and vertices appended to `mesh`.
bool ReadPrimitive(Reader& r, const tinygltf::Primitive& prim, bool skinned, const Mat4& bake, ModelMesh& mesh) {
    const tinygltf::Model& g = r.gltf;
    // tinygltf leaves the mode at -1 when the file gives none, and glTF's default is triangles.
    if (prim.mode != TINYGLTF_MODE_TRIANGLES && prim.mode != -1) return r.Fail("a mesh is not made of triangles");
    auto attribute = [&](const char* name) {
        const auto it = prim.attributes.find(name);
        return it == prim.attributes.end() ? -1 : it->second;
    };
    if (attribute("POSITION") < 0) return r.Fail("a mesh has no positions");
    std::vector<float> positions, normals, colors, joints, weights;
    if (!r.Floats(attribute("POSITION"), 3, positions)) return false;
    // The positions set the vertex count that the other lists are measured against.
    const size_t count = positions.size() / 3;
    if (attribute("NORMAL") >= 0 && !r.Floats(attribute("NORMAL"), 3, normals)) return false;
    if (const int c = attribute("COLOR_0"); c >= 0) {
        const int components =
            tinygltf::GetNumComponentsInType(static_cast<uint32_t>(g.accessors.at(static_cast<size_t>(c)).type));
        if (components != 3 && components != 4) return r.Fail("a vertex colour has the wrong type");
        std::vector<float> raw;
        if (!r.Floats(c, components, raw)) return false;
        colors.resize(count * 3);
        // Steps through the raw values by 3 or 4 but stores 3, so any alpha is dropped.
        for (size_t i = 0; i < count && (i + 1) * static_cast<size_t>(components) <= raw.size(); ++i)
            for (size_t k = 0; k < 3; ++k) colors[i * 3 + k] = raw[i * static_cast<size_t>(components) + k];
    }
    if (skinned) {
        if (attribute("JOINTS_0") < 0 || attribute("WEIGHTS_0") < 0)
            return r.Fail("a skinned mesh has no joint weights");
        if (!r.Floats(attribute("JOINTS_0"), 4, joints) || !r.Floats(attribute("WEIGHTS_0"), 4, weights)) return false;
        if (const int extra = attribute("WEIGHTS_1"); extra >= 0) {
            std::vector<float> more;
            if (!r.Floats(extra, 4, more)) return false;
            // A second set of weights is accepted when it is all zeros, since some files carry it
            // as padding. A used fifth weight is refused because SkinVertex has room for four.
            if (std::any_of(more.begin(), more.end(), [](float w) { return w > 0; }))
                return r.Fail("a vertex has more than 4 joint weights");
        }
    }
    for (const std::vector<float>* list : {&normals, &colors})
        if (!list->empty() && list->size() != count * 3) return r.Fail("a mesh's vertex lists differ in length");
    if (skinned && (joints.size() != count * 4 || weights.size() != count * 4))
        return r.Fail("a mesh's vertex lists differ in length");

    std::vector<uint32_t> indices;
    if (prim.indices >= 0) {
        if (!r.Indices(prim.indices, indices)) return false;
    } else {
        // Without an index list, every three vertices in a row form a triangle.
        indices.resize(count);
        for (size_t i = 0; i < count; ++i) indices[i] = static_cast<uint32_t>(i);
    }
    if (indices.size() % 3 != 0) return r.Fail("a mesh's index list is not whole triangles");
    // Keeps normals at right angles to the surface when the bake matrix scales unevenly; for a
    // skinned mesh the bake is the identity.
    const glm::mat3 normalBake = glm::transpose(glm::inverse(glm::mat3(bake)));
    // Builds one finished vertex from the raw lists. Mirroring comes before the bake because the
    // node matrices it is given are already in mirrored space.
    auto vertex = [&](size_t i) {
        SkinVertex v;
        v.position =
            Vec3(bake * glm::vec4(MirrorPoint({positions[3 * i], positions[3 * i + 1], positions[3 * i + 2]}), 1));
        if (!normals.empty()) {
            const Vec3 n = normalBake * MirrorPoint({normals[3 * i], normals[3 * i + 1], normals[3 * i + 2]});
            // A normal of zero length cannot be normalised and would give NaN, so it points up
            // instead.
            v.normal = glm::length(n) > 0 ? glm::normalize(n) : Vec3(0, 1, 0);
        }
        if (!colors.empty()) v.color = {colors[3 * i], colors[3 * i + 1], colors[3 * i + 2]};
        if (skinned) {
            glm::vec4 w(weights[4 * i], weights[4 * i + 1], weights[4 * i + 2], weights[4 * i + 3]);
            w = glm::max(w, glm::vec4(0));
            const float sum = w.x + w.y + w.z + w.w;
            // Weights are rescaled to add up to 1 after negatives are cleared: (2, 1, 1, 0)
            // becomes (0.5, 0.25, 0.25, 0). If nothing is left, the vertex follows the joint in
            // its first slot entirely.
            v.weights = sum > 0 ? w / sum : glm::vec4(1, 0, 0, 0);
            for (int k = 0; k < 4; ++k) v.joints[k] = static_cast<uint16_t>(joints[4 * i + static_cast<size_t>(k)]);
        }
        return v;
    };
    // Only the vertices this primitive's triangles use, in the order they first appear: each
    // primitive is its own draw, and a software renderer shades every vertex in a draw's range.
    std::vector<uint32_t> remap(count, UINT32_MAX);
    ModelPrimitive part;
    // Taken before anything is appended, so the range starts where the previous primitive's
    // indices end.
    part.firstIndex = static_cast<uint32_t>(mesh.indices.size());
    part.indexCount = static_cast<uint32_t>(indices.size());
    // With an empty mesh, a triangle 5, 7, 9 is visited as 5, 9, 7. Those become new vertices 0, 1
    // and 2, and the indices stored are 0, 1, 2. A later triangle using 9 reuses vertex 1.
    for (size_t i = 0; i < indices.size(); i += 3) {
        for (size_t k : {size_t{0}, size_t{2}, size_t{1}}) {  // mirrored, so turned round
            const uint32_t index = indices[i + k];
            // Must come before the lookups, which index remap and the raw lists without checks.
            // Vertices already appended stay in the mesh, but the caller then abandons the whole
            // model.
            if (index >= count) return r.Fail("a mesh's index is out of range");
            if (remap[index] == UINT32_MAX) {
                remap[index] = static_cast<uint32_t>(mesh.vertices.size());
                mesh.vertices.push_back(vertex(index));
            }
            mesh.indices.push_back(remap[index]);
        }
    }
    // A missing material is not an error; the part keeps its default name and colour.
    if (prim.material >= 0 && static_cast<size_t>(prim.material) < g.materials.size()) {
        const tinygltf::Material& m = g.materials[static_cast<size_t>(prim.material)];
        part.material = m.name;
        const std::vector<double>& c = m.pbrMetallicRoughness.baseColorFactor;
        if (c.size() == 4)
            part.baseColor = {static_cast<float>(c[0]), static_cast<float>(c[1]), static_cast<float>(c[2]),
                              static_cast<float>(c[3])};
    }
    mesh.primitives.push_back(part);
    return true;
}

// Measures the rest pose: a sphere round the mesh and, given a skeleton, how far vertices lie from
// the joints that move them. An empty mesh keeps its default bounds.
void Bound(ModelMesh& mesh, const Skeleton* skeleton) {
    if (mesh.vertices.empty()) return;
    Vec3 lo(mesh.vertices[0].position), hi(lo);
    for (const SkinVertex& v : mesh.vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    mesh.boundsCentre = (lo + hi) * 0.5f;
    // The centre is the middle of the box, but the radius is the farthest real vertex, which may
    // be nearer than the box's corner. Vertices at x = 0 and x = 2 give centre 1 and radius 1.
    for (const SkinVertex& v : mesh.vertices)
        mesh.boundsRadius = std::max(mesh.boundsRadius, glm::distance(v.position, mesh.boundsCentre));
    if (!skeleton) return;
    for (const SkinVertex& v : mesh.vertices) {
        // Finds the slot with the greatest weight; on a tie the earlier slot wins.
        int most = 0;
        for (int k = 1; k < 4; ++k)
            if (v.weights[k] > v.weights[most]) most = k;
        const size_t j = v.joints[most];
        if (j >= skeleton->size()) continue;
        // The inverse bind matrix takes mesh space to joint space, so the translation of its
        // inverse is where the joint stands in the mesh.
        const Vec3 joint(glm::inverse(skeleton->inverseBind[j])[3]);
        mesh.jointReach = std::max(mesh.jointReach, glm::distance(v.position, joint));
    }
}

bool ReadSkin(Reader& r, const tinygltf::Skin& skin, const std::vector<Mat4>& world, const std::vector<int>& parentOf,
              std::vector<int>& jointOfNode, Skeleton& out) {
    const tinygltf::Model& g = r.gltf;
    const size_t n = skin.joints.size();
    std::vector<float> ibm;
    if (skin.inverseBindMatrices >= 0 && !r.Floats(skin.inverseBindMatrices, 16, ibm)) return false;
    // An absent list is allowed and means identity matrices; a list of the wrong length is not.
    if (!ibm.empty() && ibm.size() != n * 16) return r.Fail("the skin's bind matrices do not match its joints");
    // All joints are numbered before any parent is looked up, because a skin may list a child
    // ahead of its parent.
    for (size_t j = 0; j < n; ++j) {
        const int node = skin.joints[j];
        if (node < 0 || static_cast<size_t>(node) >= g.nodes.size()) return r.Fail("a skin joint is missing");
        jointOfNode[static_cast<size_t>(node)] = static_cast<int>(j);
    }
    for (size_t j = 0; j < n; ++j) {
        const auto node = static_cast<size_t>(skin.joints[j]);
        out.names.push_back(g.nodes[node].name);
        out.rest.push_back(NodeTrs(g.nodes[node]));
        Mat4 inverse(1);
        if (!ibm.empty()) inverse = glm::make_mat4(&ibm[j * 16]);
        out.inverseBind.push_back(MirrorMatrix(inverse));
        const int parent = parentOf[node];
        // A parent node outside the skin also gives -1, so the joint becomes a root.
        out.parents.push_back(parent >= 0 ? jointOfNode[static_cast<size_t>(parent)] : -1);
        // What stands above the skeleton (an armature node, say) moves it as a whole.
        if (out.parents.back() < 0 && parent >= 0) out.base = world[static_cast<size_t>(parent)];
    }
    // Finish writes to the reader's error, so its failures reach the caller in the same way as the
    // others.
    return out.Finish(&r.error);
}

// Turns one animation into channels addressed by joint number. It needs jointOfNode filled by
// ReadSkin; in a model without a skin every entry is -1 and the clip stays empty.
bool ReadClip(Reader& r, const tinygltf::Animation& anim, const std::vector<int>& jointOfNode, SkeletalClip& clip) {
    clip.name = anim.name;
    for (const tinygltf::AnimationChannel& ch : anim.channels) {
        if (ch.target_node < 0 || static_cast<size_t>(ch.target_node) >= jointOfNode.size()) continue;
        const int joint = jointOfNode[static_cast<size_t>(ch.target_node)];
        if (joint < 0) continue;  // only the skeleton is animated
        if (ch.sampler < 0 || static_cast<size_t>(ch.sampler) >= anim.samplers.size())
            return r.Fail("an animation channel has no sampler");
        const tinygltf::AnimationSampler& s = anim.samplers[static_cast<size_t>(ch.sampler)];
        JointChannel c;
        c.joint = joint;
        if (ch.target_path == "translation")
            c.target = JointChannel::Target::Translation;
        else if (ch.target_path == "rotation")
            c.target = JointChannel::Target::Rotation;
        else if (ch.target_path == "scale")
            c.target = JointChannel::Target::Scale;
        else
            continue;  // morph weights
        // An unset or unknown name is treated as linear, which is glTF's default.
        if (s.interpolation == "STEP")
            c.interpolation = KeyInterpolation::Step;
        else if (s.interpolation == "CUBICSPLINE")
            c.interpolation = KeyInterpolation::CubicSpline;
        else
            c.interpolation = KeyInterpolation::Linear;
        if (!r.Floats(s.input, 1, c.times)) return false;
        const int components = c.target == JointChannel::Target::Rotation ? 4 : 3;
        std::vector<float> raw;
        if (!r.Floats(s.output, components, raw)) return false;
        // A cubic key stores an incoming tangent, a value and an outgoing tangent. Five cubic
        // rotation keys therefore need 5 * 3 * 4 = 60 numbers.
        const size_t perKey = c.interpolation == KeyInterpolation::CubicSpline ? 3 : 1;
        if (raw.size() != c.times.size() * perKey * static_cast<size_t>(components))
            return r.Fail("an animation's keys and values differ in number");
        // Equal neighbouring times pass. The order also makes the last time the greatest, which
        // the duration below relies on.
        if (!std::is_sorted(c.times.begin(), c.times.end())) return r.Fail("an animation's key times go backwards");
        for (size_t i = 0; i < raw.size(); i += static_cast<size_t>(components)) {
            glm::vec4 v(raw[i], raw[i + 1], raw[i + 2], components == 4 ? raw[i + 3] : 0.0f);
            // Tangents are mirrored by the same rule as values, which holds because the mirror
            // only changes signs.
            v = c.target == JointChannel::Target::Rotation      ? MirrorQuatVec(v)
                : c.target == JointChannel::Target::Translation ? glm::vec4(-v.x, v.y, v.z, 0)
                                                                : v;
            c.values.push_back(v);
        }
        // A clip lasts as long as its longest channel.
        if (!c.times.empty()) clip.duration = std::max(clip.duration, c.times.back());
        clip.channels.push_back(std::move(c));
    }
    return true;
}

// Stands in for image decoding: answering true lets a file with embedded pictures load without any
// of them being read.
bool IgnoreImage(tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*, int, void*) {
    return true;
}

std::shared_ptr<Model> Read(const std::filesystem::path& path, std::string* error) {
    // Puts the path before the reason and returns null; a caller that wants no message may pass a
    // null error.
    auto fail = [&](const std::string& why) {
        if (error) *error = path.string() + ": " + why;
        return nullptr;
    };
    // With an error code the check does not throw, and a path that cannot be examined counts as
    // missing.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return fail("no such model file");
    tinygltf::TinyGLTF loader;
    loader.SetImageLoader(IgnoreImage, nullptr);
    tinygltf::Model g;
    std::string err, warn;
    // Any extension other than exactly ".gltf" is read as the binary form.
    const bool binary = path.extension() != ".gltf";
    const bool ok = binary ? loader.LoadBinaryFromFile(&g, &err, &warn, path.string())
                           : loader.LoadASCIIFromFile(&g, &err, &warn, path.string());
    if (!ok) return fail("not a readable glTF file" + (err.empty() ? std::string() : " (" + err + ")"));

    const size_t nodeCount = g.nodes.size();
    std::vector<int> parentOf(nodeCount, -1);
    for (size_t i = 0; i < nodeCount; ++i)
        for (int child : g.nodes[i].children) {
            // A node claimed by two parents, or listed twice, is refused, so every node has one
            // parent at most.
            if (child < 0 || static_cast<size_t>(child) >= nodeCount || parentOf[static_cast<size_t>(child)] >= 0)
                return fail("the node tree is broken");
            parentOf[static_cast<size_t>(child)] = static_cast<int>(i);
        }
    auto model = std::make_shared<Model>();
    model->path = path.string();
    // Nodes keep the file's order, so the parent numbers remain valid as indices into this list.
    for (size_t i = 0; i < nodeCount; ++i) model->nodes.push_back({g.nodes[i].name, parentOf[i], NodeTrs(g.nodes[i])});
    // World matrices of the rest pose, parents first (a loop leaves a node at its local matrix).
    std::vector<Mat4> world(nodeCount, Mat4(1));
    std::vector<char> done(nodeCount, 0);
    // Each pass settles the nodes whose parent is settled. If node 0 hangs from 1 and 1 from 2,
    // the first pass settles only 2, the second 1 and the third 0, so as many passes as nodes
    // always suffice.
    for (size_t pass = 0; pass < nodeCount; ++pass) {
        bool progressed = false;
        for (size_t i = 0; i < nodeCount; ++i) {
            const int p = parentOf[i];
            if (done[i] || (p >= 0 && !done[static_cast<size_t>(p)])) continue;
            world[i] = (p >= 0 ? world[static_cast<size_t>(p)] : Mat4(1)) * model->nodes[i].local.Matrix();
            done[i] = progressed = true;
        }
        if (!progressed) break;
    }
    // Nodes in a loop wait for each other and never settle, so the file is refused here.
    if (std::find(done.begin(), done.end(), 0) != done.end()) return fail("the node tree is broken");

    Reader r{g, {}};
    std::vector<int> jointOfNode(nodeCount, -1);
    if (g.skins.size() > 1) return fail("a model may have one skin only");
    // The skin comes before meshes and animations, because the former need its joint count and the
    // latter its node-to-joint table.
    if (!g.skins.empty() && !ReadSkin(r, g.skins[0], world, parentOf, jointOfNode, model->skeleton))
        return fail(r.error);
    // Goes by node, not by mesh: a mesh placed by two nodes is read twice, and each static copy is
    // baked at its own place.
    for (size_t i = 0; i < nodeCount; ++i) {
        const tinygltf::Node& node = g.nodes[i];
        if (node.mesh < 0) continue;
        if (static_cast<size_t>(node.mesh) >= g.meshes.size()) return fail("a mesh is missing");
        const bool skinned = node.skin >= 0 && model->skinned();
        ModelMesh mesh;
        mesh.name = g.meshes[static_cast<size_t>(node.mesh)].name;
        mesh.skinned = skinned;
        // A skinned mesh's own node does not move it; a static one is baked where it stands.
        const Mat4 bake = skinned ? Mat4(1) : world[i];
        for (const tinygltf::Primitive& prim : g.meshes[static_cast<size_t>(node.mesh)].primitives)
            if (!ReadPrimitive(r, prim, skinned, bake, mesh)) return fail(r.error);
        // Only slots with weight are checked, since an unused slot may hold any number without
        // effect.
        if (skinned)
            for (const SkinVertex& v : mesh.vertices)
                for (int k = 0; k < 4; ++k)
                    if (v.weights[k] > 0 && v.joints[k] >= model->skeleton.size())
                        return fail("a vertex is weighted to a joint the skin does not have");
        Bound(mesh, skinned ? &model->skeleton : nullptr);
        model->meshes.push_back(std::move(mesh));
    }
    if (model->meshes.empty()) return fail("the file has no mesh");
    for (const tinygltf::Animation& anim : g.animations) {
        SkeletalClip clip;
        if (!ReadClip(r, anim, jointOfNode, clip)) return fail(r.error);
        // A clip that moves nothing in the skeleton is dropped.
        if (!clip.channels.empty()) model->clips.push_back(std::move(clip));
    }
    return model;
}

// Guards every use of the map that Cache returns; callers take it before calling Cache.
std::mutex gCacheMutex;
std::map<std::string, std::shared_ptr<const Model>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const Model>, std::less<>> cache;
    return cache;
}

}  // namespace

// The pointer leads into this model's own list, so it lasts only while the model and that list do.
// If names repeat, the first clip is returned; null means none matches.
const SkeletalClip* Model::FindClip(std::string_view name) const {
    for (const SkeletalClip& c : clips)
        if (c.name == name) return &c;
    return nullptr;
}

size_t Model::triangleCount() const {
    size_t n = 0;
    for (const ModelMesh& m : meshes) n += m.indices.size() / 3;
    return n;
}

// Returns the shared model for a path, reading the file on first request. A failed read is not
// remembered, so a later call tries again. The error text is written only on failure.
std::shared_ptr<const Model> LoadModel(const std::filesystem::path& path, std::string* error) {
    // Tidied as text only, so "a/../b.glb" and "b.glb" share an entry, while a relative and an
    // absolute path to one file do not.
    const std::string key = path.lexically_normal().string();
    {
        const std::lock_guard lock(gCacheMutex);
        if (auto it = Cache().find(key); it != Cache().end()) return it->second;
    }
    // Read without the lock, so a slow file does not hold up threads asking for other models.
    std::shared_ptr<const Model> model = Read(path, error);
    if (!model) return nullptr;
    const std::lock_guard lock(gCacheMutex);
    // If two threads read the same file at once, the first to arrive is kept and the second
    // receives that one, so both share one model.
    return Cache().emplace(key, std::move(model)).first->second;
}

std::shared_ptr<const Model> LoadModelAsset(std::string_view relativePath, std::string* error) {
    return LoadModel(AssetsDirectory() / std::filesystem::path(relativePath), error);
}

// Models still held elsewhere live on, but the next request reads the file afresh and gives a
// separate object.
void ClearModelCache() {
    const std::lock_guard lock(gCacheMutex);
    Cache().clear();
}

// Blends where each joint would carry the vertex, by weight: halves of one joint moving it 2 along
// x and one leaving it still move it 1. The matrices must be in the skeleton's joint order.
Vec3 SkinPosition(const SkinVertex& v, const std::vector<Mat4>& skinning) {
    glm::vec4 p(0);
    for (int k = 0; k < kMaxJointInfluences; ++k)
        if (v.weights[k] > 0 && v.joints[k] < skinning.size())
            p += v.weights[k] * (skinning[v.joints[k]] * glm::vec4(v.position, 1));
    return Vec3(p);
}

Vec3 SkinNormal(const SkinVertex& v, const std::vector<Mat4>& skinning) {
    Vec3 n(0);
    // The 3x3 part drops translation, which must not affect a direction.
    for (int k = 0; k < kMaxJointInfluences; ++k)
        if (v.weights[k] > 0 && v.joints[k] < skinning.size())
            n += v.weights[k] * (glm::mat3(skinning[v.joints[k]]) * v.normal);
    // Blending differently turned normals shortens the result, so its length is restored. If they
    // cancel out, zero is returned rather than NaN.
    return glm::length(n) > 0 ? glm::normalize(n) : n;
}

}  // namespace engine
