// Darts seen coming: whenever the player stands in a dart launcher's lane
// (its row, from its mouth to the first solid cell as the grid is now, so
// doors and blocks change it), the launcher is on screen, and he has seen
// where the darts come from before they reach him.
#pragma once

#include <string>
#include <vector>

#include "PlayHarness.h"

class DartLaneWatch {
public:
    explicit DartLaneWatch(MyGame& g);
    // Looks at the state after an update; true when all is well.
    bool Check();
    bool HasLaunchers() const { return !launchers_.empty(); }
    int unseen = 0;              // updates spent in the lane of a launcher out of view
    std::vector<std::string> first;   // the first few such updates, described

private:
    struct Launcher {
        int x, y, dir;
    };
    MyGame& g_;
    std::vector<Launcher> launchers_;
    int update_ = 0;
    bool InLane(const Launcher& l) const;
    bool InView(const Launcher& l) const;
};
