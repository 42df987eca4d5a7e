#pragma once

namespace Module1 {

// Applies every symmetry operation, in order, to the whole list of equivalent
// positions, appends the images and removes exact duplicates after each
// operation. Returns false, with the list left as it was before the call, when
// the positions would not fit in the table.
[[nodiscard]] bool make_equiv();

} // namespace Module1
