#pragma once

class Window1;

namespace Module1 {

// Lets the student set up the page and choose a printer, then prints the
// three projections on three pages, ab, bc and ca.
void printer(Window1& window);

} // namespace Module1
