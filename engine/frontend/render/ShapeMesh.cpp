/*
 * Builds the vertex and index lists for one unit shape per call. BuildShapeMesh wraps an empty
 * mesh in a Builder and passes that to the function for the requested shape. Vertices must be
 * added before the triangles that use them, because Triangle reads their positions back from the
 * mesh to settle the winding. Where two surfaces meet at a hard edge, each adds its own vertices
 * there, since a vertex carries a single normal.
 */
#include "render/ShapeMesh.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

namespace eng {

namespace {

// Indices are 16-bit, so these two are bounded by the sphere, the largest shape: (32 + 1) * (16 +
// 1) = 561 vertices.
constexpr int kSegments = 32;  // around cylinders, cones and spheres
constexpr int kRings = 16;     // sphere, pole to pole

class Builder {
 public:
  explicit Builder(ShapeMesh& m) : m_(m) {}
  // Normalizes `n`, so callers may pass any length except zero. The returned index is what
  // Triangle and Quad expect.
  std::uint16_t Vertex(Vec3 p, Vec3 n) {
    m_.vertices.push_back({p, glm::normalize(n)});
    return static_cast<std::uint16_t>(m_.vertices.size() - 1);
  }
  // Orders the corners so that the triangle faces `outward`; keeps every shape's
  // winding right without reasoning about each loop.
  void Triangle(std::uint16_t a, std::uint16_t b, std::uint16_t c, Vec3 outward) {
    const Vec3 pa = m_.vertices[a].position, pb = m_.vertices[b].position, pc = m_.vertices[c].position;
    const Vec3 n = glm::cross(pb - pa, pc - pa);
    // Only the sign counts, so `outward` can be a rough direction of any length. The plane's first
    // three corners give a cross product of (0, -1, 0): swapped for the upper face, kept for the
    // lower.
    if (glm::dot(n, outward) < 0) std::swap(b, c);
    m_.indices.insert(m_.indices.end(), {a, b, c});
  }
  // Corners must follow the perimeter, in either direction, because both triangles share the
  // diagonal a-c.
  void Quad(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d, Vec3 outward) {
    Triangle(a, b, c, outward);
    Triangle(a, c, d, outward);
  }

 private:
  ShapeMesh& m_;
};

// Point on a circle about the y axis; i = 8 is a quarter turn, at (0, y, radius). With radius 1
// and y 0 it doubles as a sideways unit normal.
Vec3 Around(int i, float radius, float y) {
  const float t = static_cast<float>(i) / kSegments * glm::two_pi<float>();
  return {std::cos(t) * radius, y, std::sin(t) * radius};
}

void Box(Builder& b) {
  for (int axis = 0; axis < 3; ++axis) {
    for (float sign : {-1.f, 1.f}) {
      Vec3 n(0);
      n[axis] = sign;
      Vec3 u(0), v(0);
      // Half edges along the other two axes. For axis 0 and sign 1 the face centre is (0.5, 0, 0),
      // with u along y and v along z.
      u[(axis + 1) % 3] = 0.5f;
      v[(axis + 2) % 3] = 0.5f;
      const Vec3 c = n * 0.5f;
      const auto a = b.Vertex(c - u - v, n), bb = b.Vertex(c + u - v, n), cc = b.Vertex(c + u + v, n),
                 d = b.Vertex(c - u + v, n);
      b.Quad(a, bb, cc, d, n);
    }
  }
}

void Plane(Builder& b) {
  for (float sign : {1.f, -1.f}) {
    const Vec3 n(0, sign, 0);
    const auto a = b.Vertex({-0.5f, 0, -0.5f}, n), bb = b.Vertex({0.5f, 0, -0.5f}, n), c = b.Vertex({0.5f, 0, 0.5f}, n),
               d = b.Vertex({-0.5f, 0, 0.5f}, n);
    b.Quad(a, bb, c, d, n);
  }
}

void Cap(Builder& b, float y, Vec3 n) {
  const auto centre = b.Vertex({0, y, 0}, n);
  std::uint16_t first = b.Vertex(Around(0, 0.5f, y), n), prev = first;
  for (int i = 1; i <= kSegments; ++i) {
    // The last step returns to the first rim vertex, closing the fan without a rounding gap at the
    // full turn.
    const auto cur = i == kSegments ? first : b.Vertex(Around(i, 0.5f, y), n);
    b.Triangle(centre, prev, cur, n);
    prev = cur;
  }
}

void Cylinder(Builder& b) {
  std::uint16_t firstLo = 0, firstHi = 0, prevLo = 0, prevHi = 0;
  for (int i = 0; i <= kSegments; ++i) {
    std::uint16_t lo, hi;
    if (i == kSegments) {
      lo = firstLo;
      hi = firstHi;
    } else {
      const Vec3 n = Around(i, 1, 0);
      lo = b.Vertex(Around(i, 0.5f, -0.5f), n);
      hi = b.Vertex(Around(i, 0.5f, 0.5f), n);
    }
    if (i == 0) {
      firstLo = lo;
      firstHi = hi;
    } else {
      // The sum of the two edge directions points through the middle of this facet. The first pass
      // has no previous edge and only records the one to close on.
      b.Quad(prevLo, lo, hi, prevHi, Around(i, 1, 0) + Around(i - 1, 1, 0));
    }
    prevLo = lo;
    prevHi = hi;
  }
  Cap(b, 0.5f, {0, 1, 0});
  Cap(b, -0.5f, {0, -1, 0});
}

void Cone(Builder& b) {
  // Side normals lean up by the slope: radius 0.5 over height 1.
  auto sideNormal = [](float angleIndex) {
    const float t = angleIndex / kSegments * glm::two_pi<float>();
    // The side runs (-0.5, 1) in radius and height; its dot product with (1, 0.5) is 0, so this is
    // perpendicular to it.
    return Vec3(std::cos(t), 0.5f, std::sin(t));
  };
  for (int i = 0; i < kSegments; ++i) {
    const auto a = b.Vertex(Around(i, 0.5f, -0.5f), sideNormal(static_cast<float>(i)));
    const auto c = b.Vertex(Around(i + 1, 0.5f, -0.5f), sideNormal(static_cast<float>(i + 1)));
    // One apex per segment, so each has the normal of its own face.
    const auto apex = b.Vertex({0, 0.5f, 0}, sideNormal(static_cast<float>(i) + 0.5f));
    b.Triangle(a, c, apex, sideNormal(static_cast<float>(i) + 0.5f));
  }
  Cap(b, -0.5f, {0, -1, 0});
}

void Sphere(Builder& b) {
  std::vector<std::uint16_t> grid;
  for (int r = 0; r <= kRings; ++r) {
    const float phi = static_cast<float>(r) / kRings * glm::pi<float>();
    // Runs one column past the last segment, repeating the first, so each row holds 33 vertices
    // and the `s + 1` lookup below needs no wrap.
    for (int s = 0; s <= kSegments; ++s) {
      const float t = static_cast<float>(s) / kSegments * glm::two_pi<float>();
      const Vec3 n(std::sin(phi) * std::cos(t), std::cos(phi), std::sin(phi) * std::sin(t));
      grid.push_back(b.Vertex(n * 0.5f, n));
    }
  }
  const int row = kSegments + 1;
  for (int r = 0; r < kRings; ++r) {
    for (int s = 0; s < kSegments; ++s) {
      const auto a = grid[static_cast<std::size_t>(r * row + s)], c = grid[static_cast<std::size_t>(r * row + s + 1)];
      const auto d = grid[static_cast<std::size_t>((r + 1) * row + s)],
                 e = grid[static_cast<std::size_t>((r + 1) * row + s + 1)];
      // The half steps take the direction at the middle of the cell, clear of the poles.
      const float phi = (static_cast<float>(r) + 0.5f) / kRings * glm::pi<float>();
      const float t = (static_cast<float>(s) + 0.5f) / kSegments * glm::two_pi<float>();
      const Vec3 out(std::sin(phi) * std::cos(t), std::cos(phi), std::sin(phi) * std::sin(t));
      // At the poles two corners coincide; drop the empty triangle.
      if (r != 0) b.Triangle(a, c, e, out);
      if (r != kRings - 1) b.Triangle(a, e, d, out);
    }
  }
}

}  // namespace

// A value matching none of the cases yields an empty mesh.
ShapeMesh BuildShapeMesh(MeshRenderer::Shape shape) {
  ShapeMesh mesh;
  Builder b(mesh);
  switch (shape) {
    case MeshRenderer::Shape::Box:
      Box(b);
      break;
    case MeshRenderer::Shape::Cylinder:
      Cylinder(b);
      break;
    case MeshRenderer::Shape::Sphere:
      Sphere(b);
      break;
    case MeshRenderer::Shape::Plane:
      Plane(b);
      break;
    case MeshRenderer::Shape::Cone:
      Cone(b);
      break;
  }
  return mesh;
}

}  // namespace eng
