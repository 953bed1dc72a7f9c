/*
 * Lays a panel flat by alternating two steps: each triangle picks the rotation and scale it would
 * like on the current pattern, then a linear solve finds the vertex positions that agree best with
 * all those wishes and with the guide. The matrix depends only on the triangles' shapes and the
 * guide strength, so it is factorised once and only the right-hand side changes per iteration.
 */
#include "baker/models/garments/Flatten.h"

#include <Eigen/SparseCholesky>
#include <complex>

namespace baker::garments {
namespace {

using Complex = std::complex<double>;

constexpr int kIterations = 40;
/// How much of a triangle's change of size is accepted in order to keep its shape.
constexpr double kSizeFreedom = 0.7;

/// A triangle in its own plane, with the gradient of each corner's barycentric coordinate.
struct Element {
  Triangle corners;
  std::array<Complex, 3> gradients;
  double area;
};

std::vector<Element> MakeElements(const Mesh& panel) {
  std::vector<Element> elements;
  for (const auto& triangle : Triangles(panel)) {
    const glm::dvec3 origin = panel.vertices[triangle[0]].position;
    const glm::dvec3 first = glm::dvec3(panel.vertices[triangle[1]].position) - origin;
    const glm::dvec3 second = glm::dvec3(panel.vertices[triangle[2]].position) - origin;
    // The floors keep the area above zero for degenerate triangles, since the gradients divide by
    // it.
    const double base = std::max(glm::length(first), 1e-5);
    const double height = std::max(glm::length(glm::cross(first, second)) / base, 1e-5);
    // The corners run counter-clockwise here, so the guide must show them in that order too; a
    // mirrored triangle would give WantedPlacement a fit near zero.
    const std::array<Complex, 3> flat{0., base, Complex(glm::dot(first, second) / base, height)};
    Element element{triangle, {}, base * height / 2};
    for (size_t i = 0; i < 3; ++i)
      element.gradients[i] =
          Complex(0, 1) * (flat[(i + 2) % 3] - flat[(i + 1) % 3]) / (2 * element.area);
    elements.push_back(element);
  }
  return elements;
}

/// The rotation and scale, as a complex factor, that the triangle should have on the pattern.
Complex WantedPlacement(const Element& element, const Eigen::MatrixX2d& pattern) {
  // Sums to the part of the current map that only turns and scales; uneven stretching and
  // mirroring drop out.
  Complex fit;
  for (size_t i = 0; i < 3; ++i)
    fit += Complex(pattern(element.corners[i], 0), pattern(element.corners[i], 1)) *
           std::conj(element.gradients[i]) / 2.;
  const double size = std::sqrt(std::norm(fit)) + 1e-12;
  // A triangle now at 1.5 times its size asks for 1 + 0.7 * 0.5 = 1.35.
  return fit / size * glm::mix(1., size, kSizeFreedom);
}

}  // namespace

void Flatten(Mesh& panel, double guideStrength) {
  const std::vector<Element> elements = MakeElements(panel);
  const auto count = Eigen::Index(panel.vertices.size());
  Eigen::MatrixX2d pattern(count, 2);
  for (Eigen::Index i = 0; i < count; ++i) {
    const vec2 guide = panel.vertices[size_t(i)].uv;
    pattern.row(i) << guide.x, guide.y;
  }

  std::vector<Eigen::Triplet<double>> entries;
  Eigen::MatrixX2d anchors = Eigen::MatrixX2d::Zero(count, 2);
  for (const Element& element : elements)
    for (size_t i = 0; i < 3; ++i) {
      const auto row = int(element.corners[i]);
      // The guide term also makes the matrix solvable, as without it a part could shift freely.
      // This needs a positive strength and every vertex in some triangle.
      entries.emplace_back(row, row, guideStrength * element.area);
      anchors.row(row) += guideStrength * element.area * pattern.row(row);
      for (size_t j = 0; j < 3; ++j)
        entries.emplace_back(
            row, int(element.corners[j]),
            element.area * (element.gradients[i] * std::conj(element.gradients[j])).real());
    }
  Eigen::SparseMatrix<double> stiffness(count, count);
  // Triplets for the same cell are added up, which sums the shares of neighbouring triangles.
  stiffness.setFromTriplets(entries.begin(), entries.end());
  const Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>> solver(stiffness);

  for (int iteration = 0; iteration < kIterations; ++iteration) {
    Eigen::MatrixX2d pulls = anchors;
    for (const Element& element : elements) {
      const Complex placement = WantedPlacement(element, pattern) * element.area;
      for (size_t i = 0; i < 3; ++i) {
        const Complex pull = placement * element.gradients[i];
        pulls.row(element.corners[i]) += Eigen::RowVector2d(pull.real(), pull.imag());
      }
    }
    pattern = solver.solve(pulls);
  }
  for (Eigen::Index i = 0; i < count; ++i)
    panel.vertices[size_t(i)].uv = vec2(pattern(i, 0), pattern(i, 1));
}

}  // namespace baker::garments
