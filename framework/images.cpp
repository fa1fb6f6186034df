// Loading pictures and fonts into image slots by name from the data folder,
// and the pixel-buffer calls that draw into slots with the current colour.
#include "VorlCore.h"

#include <cstring>

namespace {

// A name keeps its own ".png" ending (in any of the three spellings the
// artists used); any other name gets one.
bool EndsInPng(const std::string& name) {
    if (name.size() < 4) return false;
    const std::string tail = name.substr(name.size() - 4);
    return tail == ".png" || tail == ".Png" || tail == ".PNG";
}

}  // namespace

// Forms "<home>/Data/<game>/<name>[.png]" and hands it to the loader.
static void LoadPicture(VorlCore& core, int slot, const std::string& name, int cell, bool font) {
    std::string n = name.c_str();   // up to the first NUL, as the loader sees it
    for (char& c : n)
        if (c == '\\') c = '/';
    core.Debuglog(font ? core.fstr("Load Font  : %s ", n.c_str()) : core.fstr("Load Image : %s ", n.c_str()));
    const char* path = EndsInPng(n) ? core.fstr("%s/Data/%i/%s", core.home, core.GameNum, n.c_str())
                                    : core.fstr("%s/Data/%i/%s.png", core.home, core.GameNum, n.c_str());
    if (strlen(path) >= sizeof core.Tempstr[0] - 1) {
        // The ring cut the path: it could name another file.
        core.Debuglog("Image path too long, not loaded");
        ASys.GetPNG(slot, "", 1);
        return;
    }
    // A cell below 1 is refused by the loader; a negative one must not turn
    // into a huge unsigned edge on the way.
    ASys.GetPNG(slot, path, cell < 1 ? 0u : static_cast<unsigned>(cell));
}

void VorlCore::LoadImg(int slot, const std::string& name, int cell) {
    LoadPicture(*this, slot, name, cell, false);
}

void VorlCore::LoadImgFull(int slot, const std::string& name, int cell) { LoadImg(slot, name, cell); }

void VorlCore::LoadFont(int slot, const std::string& name) {
    LoadPicture(*this, slot, name, 32, true);
    ASys.FontImage = slot;
}

void VorlCore::SetFont(int slot) { ASys.FontImage = slot; }

void VorlCore::CreateBuffer(int slot, int size) { ASys.Buffer_Create(slot, size); }

void VorlCore::BufferCLS(int slot) { ASys.Buffer_Fill(slot, 0, 0, 0, 0); }

void VorlCore::BufferFill(int slot, int r, int g, int b, int a) { ASys.Buffer_Fill(slot, r, g, b, a); }

void VorlCore::BufferLine(int slot, float x1, float y1, float x2, float y2) {
    const float* c = &ASys.DrawSet[DS_Colour1];   // alpha, red, green, blue
    ASys.Buffer_Line(slot, x1, y1, x2, y2, c[1], c[2], c[3], c[0]);
}

void VorlCore::BufferPlot(int slot, float x, float y) {
    const float* c = &ASys.DrawSet[DS_Colour1];
    ASys.Buffer_Plot(slot, x, y, c[1], c[2], c[3], c[0]);
}

void VorlCore::BufferTile(int dst, int src, float x, float y, int frame) { ASys.Buffer_Tile(dst, src, x, y, frame); }
