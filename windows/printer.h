#pragma once

namespace Module1 {

// Lets the student set up the page and choose a printer, then prints the
// three projections on three pages, ab, bc and ca.
void printer();

} // namespace Module1
