#pragma once

// Linked into a benchmark that shows a path allocates nothing: its program's operator
// new counts every allocation (count_allocations.cpp).
namespace benchalloc {

/// Allocations made through operator new since the program started.
long long Count();

}  // namespace benchalloc
