"""Blender script: renders each still written by stills.py with Workbench.

    blender --background --factory-startup --python render_stills.py -- IN_DIR OUT_DIR"""

import json
import os
import sys

import bpy
import numpy
from mathutils import Vector

# Debian's Blender ships a glTF importer that still uses numpy's old alias
if not hasattr(numpy, "bool"):
    numpy.bool = bool

args = sys.argv[sys.argv.index("--") + 1:]
in_dir, out_dir = args[0], args[1]
os.makedirs(out_dir, exist_ok=True)


def to_blender(p):
    """glTF's +Y up to Blender's +Z up, as the importer does."""
    return Vector((p[0], -p[2], p[1]))


with open(os.path.join(in_dir, "views.json")) as f:
    views = json.load(f)
for view in views:
    bpy.ops.wm.read_factory_settings(use_empty=True)
    scene = bpy.context.scene
    bpy.ops.import_scene.gltf(filepath=os.path.join(in_dir, view["name"] + ".glb"))
    for mat in bpy.data.materials:
        if mat.use_nodes:
            bsdf = mat.node_tree.nodes.get("Principled BSDF")
            if bsdf is not None:
                mat.diffuse_color = bsdf.inputs["Base Color"].default_value
    cam_data = bpy.data.cameras.new("Camera")
    cam_data.lens = 45
    cam = bpy.data.objects.new("Camera", cam_data)
    scene.collection.objects.link(cam)
    eye, at = to_blender(view["eye"]), to_blender(view["at"])
    cam.location = eye
    cam.rotation_euler = (at - eye).to_track_quat("-Z", "Y").to_euler()
    scene.camera = cam
    scene.render.engine = "BLENDER_WORKBENCH"
    scene.display.shading.light = "STUDIO"
    scene.display.shading.color_type = "MATERIAL"
    scene.display.shading.show_shadows = True
    scene.display.shading.show_cavity = True
    scene.render.resolution_x = 640
    scene.render.resolution_y = 640
    scene.render.filepath = os.path.join(out_dir, view["name"] + ".png")
    bpy.ops.render.render(write_still=True)
