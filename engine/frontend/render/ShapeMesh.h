#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/Scene3D.h"

namespace eng {

/// Vertex of a room piece: position and outward normal, both in the shape's unit space.
struct ShapeVertex {
  Vec3 position;
  Vec3 normal;
};

/// Triangles of one unit shape (size 1 on every axis, centred on the origin). Every
/// triangle's corners run so that cross(b - a, c - a) points out of the surface.
struct ShapeMesh {
  std::vector<ShapeVertex> vertices;
  std::vector<std::uint16_t> indices;
};

/// The unit mesh of a shape: box edges 1; sphere, cylinder and cone diameter 1 and height
/// 1 along y (cone apex at +0.5); plane 1 by 1 in x-z at y = 0, facing both +y and -y.
ShapeMesh BuildShapeMesh(MeshRenderer::Shape shape);

}  // namespace eng
