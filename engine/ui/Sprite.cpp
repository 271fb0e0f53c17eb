/*
 * Builds sprites as plain values: each factory sets the shape and the fields it needs, leaving the
 * rest at their defaults. No factory touches the disk, so a missing file shows up only when a path
 * is resolved. Both path getters share one lookup and keep no result, so each call for a file
 * sprite with a path checks the disk again.
 */
#include "engine/ui/Sprite.h"

#include <filesystem>

#include "engine/core/AssetPaths.h"

namespace engine {

Sprite Sprite::Box(std::string name) {
    Sprite s;
    s.name = std::move(name);
    s.shape = SpriteShape::Rect;
    return s;
}

Sprite Sprite::RoundedRect(std::string name, float cornerRadius) {
    Sprite s;
    s.name = std::move(name);
    s.shape = SpriteShape::RoundedRect;
    s.cornerRadius = cornerRadius;
    return s;
}

Sprite Sprite::Circle(std::string name) {
    Sprite s;
    s.name = std::move(name);
    s.shape = SpriteShape::Circle;
    return s;
}

Sprite Sprite::Ring(std::string name, float thickness) {
    Sprite s;
    s.name = std::move(name);
    s.shape = SpriteShape::Ring;
    s.thickness = thickness;
    return s;
}

Sprite Sprite::Glyph(std::string name, std::string utf8) {
    Sprite s;
    s.name = std::move(name);
    s.shape = SpriteShape::Glyph;
    s.glyph = std::move(utf8);
    return s;
}

Sprite Sprite::File(std::string name, std::string relativePath, Vec2 nativeSize) {
    Sprite s;
    s.name = std::move(name);
    s.shape = SpriteShape::File;
    s.file = std::move(relativePath);
    s.nativeSize = nativeSize;
    return s;
}

Sprite Sprite::AtlasCell(std::string name, std::string relativePath, std::string largePath, Rect part) {
    // nativeSize keeps its default of 0, so a cell carries no natural size.
    Sprite s = File(std::move(name), std::move(relativePath));
    s.largeFile = std::move(largePath);
    s.part = part;
    return s;
}

namespace {

std::string Resolve(const std::string& file) {
    if (file.empty()) return {};
    std::filesystem::path p(file);
    // "icons/a.png" becomes ui/icons/a.png under the assets directory; an absolute path is used
    // unchanged.
    if (p.is_relative()) p = AssetsDirectory() / "ui" / p;
    // With an error code, a failed check yields an empty path instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec) ? p.string() : std::string();
}

}  // namespace

std::string Sprite::ResolvedPath() const { return shape == SpriteShape::File ? Resolve(file) : std::string(); }

std::string Sprite::ResolvedLargePath() const {
    return shape == SpriteShape::File ? Resolve(largeFile) : std::string();
}

}  // namespace engine
