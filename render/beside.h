#pragma once

namespace Module1 {

// Axes that project onto one line are drawn side by side, three arrow units
// apart, in one order along every edge: the first of the `count` (`step` 0)
// nearest the frame's origin. The height label of the first stands on its
// side away from the others, that of the last on the far side, so that each
// stands by its own arrow. At the frame's corners the row reaches towards
// the middle of the frame, so that the corners stay free; elsewhere it
// reaches away from its one label (`labelled` -1 for the first's, 1 for the
// last's), which so stands beside the line and clear of the rows of the
// lines a quarter cell away.
struct Beside {
    int step = 0;
    int count = 1;
    int labelled = 0;
};

} // namespace Module1
