// Drawing: what the game's scenes look like, and the world's answers that do not need a GPU.
//
// Components (registered by RegisterRenderComponents): Camera, MeshRenderer, ParticleSystem,
// TextMesh, and the colliders that ray casts hit (BoxCollider, SphereCollider, CapsuleCollider).
// They hold plain data: meshes, materials naming shaders with float, colour and texture parameters,
// textures with their pixels in memory. Game logic reads and writes them the same whether or not a
// GL context exists; cameras convert between world and screen points and cast rays through the
// pointer (Physics::Raycast) without one.
//
// Particle systems step in the engine's late systems, after the components' Update. Drawing comes
// after the frame step and only reads: RenderSystem draws every enabled camera of the loaded scenes
// in order of depth (each its background, ground shadows, lit shapes with outlines, blended ones),
// then the canvases' draw lists (CanvasLists) by sorting order, batching quads that share a texture
// and cutting them to their clip rectangles; stencil masks nest. It counts draw calls (FrameStats).
//
// Assets (RenderResources): sprites packed into atlases at start-up from the PNGs that the build
// renders from SVG, the game's font through FreeType, materials, meshes and pictures by asset path.
#pragma once

#include "engine/render/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/canvas_lists.h"
#include "engine/render/capsule_collider.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/physics.h"
#include "engine/render/register.h"
#include "engine/render/render_resources.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen.h"
#include "engine/render/shader.h"
#include "engine/render/sphere_collider.h"
#include "engine/render/text_mesh.h"
