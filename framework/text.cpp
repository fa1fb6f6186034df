// Text in the bitmap font: one image record per glyph from the font slot,
// whose frame n is the character with code n + 32; the pen advances by the
// glyph's width from a fixed table, along the current rotation.
#include "VorlCore.h"

// Codes 32..126; code 127 and every later entry are 0.
const int32_t fontw[kFontWidths] = {
    // space ! " # $ % & ' ( ) * + , - . /
    15, 5, 12, 19, 15, 22, 15, 5, 10, 10, 15, 15, 5, 15, 5, 15,
    // 0..9 : ; < = > ?
    16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 5, 5, 15, 15, 15, 15,
    // @ A..O
    25, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 22, 15, 15,
    // P..Z [ \ ] ^ _
    15, 15, 15, 15, 15, 15, 16, 22, 15, 15, 15, 10, 15, 10, 12, 16,
    // ` a..o
    5, 15, 15, 15, 15, 15, 15, 15, 15, 5, 10, 15, 5, 25, 15, 15,
    // p..z { | } ~
    15, 15, 15, 15, 15, 15, 15, 22, 15, 15, 15, 11, 5, 12, 25,
    // 127 and the rest stay 0
};

namespace {

// Characters are signed bytes: codes 128..255 count as negative and so fall
// below the table, like the control characters.
int GlyphCode(char ch) { return static_cast<int>(static_cast<signed char>(ch)) - 32; }

// Table width of a glyph, 0 for anything outside the table.
int TableWidth(int code) { return (code >= 0 && code < kFontWidths) ? fontw[code] : 0; }

float DrawSize() { return ASys.DrawSet[DS_SizeX] * ViewScale; }

}  // namespace

float VorlCore::StringWidth(const std::string& s) {
    const float k = DrawSize();
    float width = 0.0f;
    for (const char* p = s.c_str(); *p; p++) {
        const int code = GlyphCode(*p);
        if (code >= 0) width += static_cast<float>(TableWidth(code) - 1) * k;
    }
    return width;
}

float VorlCore::StringWidth(char ch) {
    const int code = GlyphCode(ch);
    if (code < 0) return 0.0f;
    return static_cast<float>(TableWidth(code) - 1) * DrawSize();
}

float VorlCore::CharWidth(char ch) { return StringWidth(ch); }

void VorlCore::Text(float x, float y, const std::string& s, float align, float extra) {
    (void)extra;
    const float k = DrawSize();
    const float half = StringWidth(s) * 0.5f;
    const float rot = ASys.DrawSet[DS_DrawRot];
    // Writing direction, and the start moved back along it by the alignment.
    const float dx = Sin(rot + 90.0f), dy = -Cos(rot + 90.0f);
    float px = x + Sin(rot - 90.0f) * half * align;
    float py = y - Cos(rot - 90.0f) * half * align;
    const float lead = static_cast<float>(fontw[0] - 1) * k;
    px += dx * lead;
    py += dy * lead;
    for (const char* p = s.c_str(); *p; p++) {
        const int code = GlyphCode(*p);
        DrawImg(ASys.FontImage, px, py, code);
        if (code < 0) continue;
        const float advance = static_cast<float>(TableWidth(code) - 1) * k;
        px += dx * advance;
        py += dy * advance;
    }
}

void VorlCore::Text(float x, float y, const std::string& s) { Text(x, y, s, 0.0f, 1.0f); }
void VorlCore::Text(float x, float y, const std::string& s, float align) { Text(x, y, s, align, 1.0f); }

void VorlCore::Text(float x, float y, int n) { Text(x, y, n, 0.0f, 1.0f); }
void VorlCore::Text(float x, float y, int n, float align) { Text(x, y, n, align, 1.0f); }
void VorlCore::Text(float x, float y, int n, float align, float extra) {
    Text(x, y, std::string(fstr("%i", n)), align, extra);
}

void VorlCore::Text(float x, float y, float v) { Text(x, y, v, 0.0f, 1.0f); }
void VorlCore::Text(float x, float y, float v, float align) { Text(x, y, v, align, 1.0f); }
void VorlCore::Text(float x, float y, float v, float align, float extra) {
    Text(x, y, std::string(fstr("%f", static_cast<double>(v))), align, extra);
}

void VorlCore::Text(float x, float y, char ch, float align, float extra) {
    (void)extra;
    const float k = DrawSize();
    const int code = GlyphCode(ch);
    // The single glyph is aligned by its table width less a half, unscaled.
    const float m = code >= 0 ? static_cast<float>(TableWidth(code)) - 0.5f : 0.0f;
    const float rot = ASys.DrawSet[DS_DrawRot];
    float px = x + Sin(rot - 90.0f) * m * align;
    float py = y - Cos(rot - 90.0f) * m * align;
    const float lead = static_cast<float>(fontw[0] - 1) * k * 0.5f;
    px += Sin(rot + 90.0f) * lead;
    py += -Cos(rot + 90.0f) * lead;
    DrawImg(ASys.FontImage, px, py, code);
}

void VorlCore::Text(float x, float y, char ch) { Text(x, y, ch, 1.0f, 1.0f); }
void VorlCore::Text(float x, float y, char ch, float align) { Text(x, y, ch, align, 1.0f); }
