/*
 * Checks, after each update, whether the player stands in a dart launcher's lane while that
 * launcher is off screen. The constructor scans the tile layer once for launchers. Check counts
 * updates and then asks InLane and InView for each launcher. Each miss adds to unseen, and the
 * first kDescribed misses are described in first.
 */
#include "DartLanes.h"

#include "MyGame.h"

namespace {
const int kCell = 32;
const size_t kDescribed = 3;
}  // namespace

// Launchers are tiles: they are where the level put them for good.
DartLaneWatch::DartLaneWatch(MyGame& g) : g_(g) {
    for (int y = 0; y < kGridHeight; y++)
        for (int x = 0; x < kGridWidth; x++) {
            const int t = static_cast<int>(g.isAt(x, y, LayerTile));
            // A left launcher fires with dir -1, so its lane runs toward lower x.
            if (t == TileDartLeft || t == TileDartRight) launchers_.push_back({x, y, t == TileDartLeft ? -1 : 1});
        }
}

bool DartLaneWatch::Check() {
    update_++;
    // No check is made during the level-start countdown, but the update is still counted.
    if (g_.PlayState[LevelStartTimer] > 0) return true;
    bool fine = true;
    for (const Launcher& l : launchers_) {
        if (!InLane(l) || InView(l)) continue;
        fine = false;
        unseen++;
        if (first.size() < kDescribed)
            first.push_back("update " + std::to_string(update_) + ": the player at (" + std::to_string(g_.PlayerCellX()) +
                            ", " + std::to_string(g_.PlayerCellY()) + ") is in the lane of the launcher at (" +
                            std::to_string(l.x) + ", " + std::to_string(l.y) + "), out of view");
    }
    return fine;
}

bool DartLaneWatch::InLane(const Launcher& l) const {
    if (g_.PlayerCellY() != l.y) return false;
    // The walk starts beside the launcher and stops at the grid edge or the first cell isSolid
    // reports for that direction; a launcher at x 10 with dir -1 checks 9, 8 and so on.
    for (int x = l.x + l.dir; x >= 0 && x < kGridWidth && !g_.isSolid(x, l.y, l.dir); x += l.dir)
        if (x == g_.PlayerCellX()) return true;
    return false;
}

// Its centre on screen, give or take half a cell.
bool DartLaneWatch::InView(const Launcher& l) const {
    const float sx = l.x * kCell - g_.ScrollX, sy = l.y * kCell - g_.ScrollY;
    // This is 16 pixels, since kCell / 2 is integer division.
    const float slack = kCell / 2;
    return sx >= -slack && sx <= g_.ScreenW + slack && sy >= -slack && sy <= g_.ScreenH + slack;
}
