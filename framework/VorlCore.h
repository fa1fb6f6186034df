// VorlCore: the framework API that the game derives from. Short immediate-mode
// commands for drawing, text, sound, input, files and small utilities; it
// forwards the platform work to the back end ASys.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "VorlSys.h"
#include "true_mod.h"

// Clock seam: the framework's millisecond clock and its sleep. The game reads
// real elapsed time; tests install a fake clock that only moves when told to
// (or when the program sleeps).
struct VorlClock {
    int64_t (*NowMs)();               // a monotonic reading in milliseconds
    void (*SleepMs)(int ms);          // sleep the calling thread
    void (*LocalNow)(struct tm* out); // the local calendar time
};
extern VorlClock VorlClockSource;
void VorlUseRealClock();

class VorlCore {
public:
    // ---- state, in this order ----
    char GameTitle[1024];
    int32_t GameNum;
    int32_t GameVersion;
    char GameKey[1024];
    int8_t GameScramble[64];
    float SFXVol;
    float MusicVol;
    char Tempstr[30][16384];
    int32_t UpdateSec, UpdateCount;
    int32_t RenderSec, RenderCount;
    int32_t PolyCountR;
    int32_t Active;
    int32_t NextUpdate, NextRender;
    int32_t GameBreak;
    int32_t LoadTo;
    int32_t DebugMode;
    int32_t ScreenshotMode;
    int32_t MixJoy;
    int32_t RealW, RealH;
    int32_t ScrWide, ScrHigh;
    char home[4100];
    float Overscan;
    float LastColPointX, LastColPointY;

    // ---- life cycle and clock (core.cpp) ----
    void Heartbeat();
    int32_t WindowOpen();   // 1 while the window exists
    void Begin(int num, const std::string& title);
    void Terminate();
    int32_t Mills();
    int32_t StartTick();
    void Rest(int ms);
    void FlipFullscreen();
    void Set3DS(int);

    // ---- file API (files.cpp) ----
    int32_t WriteFile(const std::string& name);
    int32_t ReadFile(const std::string& name);
    int32_t CloseFile();
    int32_t SyncFile();
    void WriteInt(int32_t v);
    void WriteByte(char c);
    void WriteBytes(const char* data, int32_t n);
    void WriteString(const std::string& text);
    void WriteLine(const std::string& text);
    void BulkInt(int32_t v);
    void BulkClear();
    int32_t BulkWrite();
    int32_t ReadInt();
    int32_t ReadByte();
    std::string ReadLine();
    int32_t ReadString();
    int32_t FilePos();
    int32_t FileSeek(int32_t pos);

    // ---- sound and music (sound.cpp) ----
    void LoadSFX(int n);
    void LoadSFX(int slot, const std::string& name);
    void PlaySFX(int s);
    void PlaySFX(int s, float pitch);
    void PlaySFX(int s, float pitch, float vol);
    void PlaySFX(int s, float pitch, float vol, float pan);
    void PlaySFX(int s, float pitch, float vol, float pan, int loop);
    void MusicPitch(float p);
    void MusicPan(float p);
    void MusicVolume(float v);
    void PlayMusic(const std::string& name);
    void PlayMusic(const std::string& name, int loop);
    void StopMusic();
    void MusicHandler();

    // ---- temporary strings and logging (strings_temp.cpp) ----
    char* fstr(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    void tstr(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    int32_t Print(const char* msg);
    int32_t Debuglog(const char* msg);
    int32_t DebugLog(const char* msg);
    int32_t Debug(const char* msg);
    std::string MyName();

    // ---- URL fetch (url.cpp) ----
    std::string GetURL(const std::string& host, const std::string& path, const std::string& data);
    std::string UrlEscape(const std::string& data);

    // ---- frame hand-over and canvas (frame.cpp) ----
    void RenderGame(float& w, float& h);
    void BufferGame();
    void SetWindow(int w, int h);
    void TakeScreenshot();
    void CopyBuffer();

    // ---- draw state and colours (colours.cpp) ----
    void ResetDraw();
    void SetSize(float s);
    void SetSize(float sx, float sy);
    void SetRot(float degrees);
    void SetLineThickness(float t);
    void Width(float t);
    void Thick(float t);
    void SetLineWidth(float t);
    void SetLineThick(float t);
    void SetCol(float r, float g, float b);
    void SetCol(float r, float g, float b, float a);
    void SetGradient(float r1, float g1, float b1, float a1, float r2, float g2, float b2, float a2);
    void SetAlpha(float a);
    void Alpha(float a);
    void Ink(int n);
    void InkRot(float h);
    void InkRot(float h, float s);
    void InkRot(float h, float s, float v);
    void HSV2RGB(double h, double s, double v);
    float GetCol(int n);
    void SetDepth(float d);
    void Depth(float d);
    void SetDepth(float a, float b);
    void Depth(float a, float b);
    void Smooth(int n);
    void SetSmooth(int n);
    void SetCLS(float r, float g, float b);
    void CLS(float r, float g, float b);
    void FadeCLS(float r, float g, float b, float speed);
    void SetCLSRot(float angle, float lo, float hi);
    void CLSGradient(float r1, float g1, float b1, float a1, float r2, float g2, float b2, float a2);
    void SetBlend(int mode);

    // ---- drawing primitives and images (shapes.cpp) ----
    void Rect(float x, float y, float w, float h);
    void Rect(float x, float y, float size);
    void Plot(float x, float y);
    void Rect_UL(float x, float y, float w, float h);
    void Rect_UL(float x, float y, float size);
    void Oval(float x, float y, float w, float h);
    void Oval(float x, float y, float r);
    void Circle(float x, float y, float r);
    void Circle(float x, float y, float w, float h);
    void Oval_UL(float x, float y, float w, float h);
    void Oval_UL(float x, float y, float r);
    void Circle_UL(float x, float y, float r);
    void Fan(float x, float y, float r);
    void Quad(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4);
    void FullTri(float x1, float y1, float x2, float y2, float x3, float y3);
    void Tri(float x, float y, float w, float h);
    void Tri_Fix(float x, float y, float w, float h, float f);
    void Line(float x1, float y1, float x2, float y2);
    void DrawImg(int slot, float x, float y, int frame, float extra);
    void DrawImg(int slot, float x, float y, int frame);
    void DrawImg(int slot, float x, float y);
    void DrawBlur(int slot, float x, float y, int frame);
    void DrawBlur(int slot, float x, float y);
    void QuadImg(int slot, float x1, float y1, float x2, float y2, float x3, float y3,
                 float x4, float y4, int frame);
    void DrawBuffer();

    // ---- bitmap-font text (text.cpp) ----
    void Text(float x, float y, const std::string& s, float align, float extra);
    void Text(float x, float y, const std::string& s);
    void Text(float x, float y, const std::string& s, float align);
    void Text(float x, float y, const char* s) { Text(x, y, std::string(s)); }
    void Text(float x, float y, const char* s, float align) { Text(x, y, std::string(s), align); }
    void Text(float x, float y, const char* s, float align, float extra) { Text(x, y, std::string(s), align, extra); }
    void Text(float x, float y, int n);
    void Text(float x, float y, int n, float align);
    void Text(float x, float y, int n, float align, float extra);
    void Text(float x, float y, float v);
    void Text(float x, float y, float v, float align);
    void Text(float x, float y, float v, float align, float extra);
    // A double (a literal such as 1.5) would be ambiguous among the int,
    // float and char forms; it is written as the float.
    void Text(float x, float y, double v) { Text(x, y, static_cast<float>(v)); }
    void Text(float x, float y, double v, float align) { Text(x, y, static_cast<float>(v), align); }
    void Text(float x, float y, double v, float align, float extra) { Text(x, y, static_cast<float>(v), align, extra); }
    void Text(float x, float y, char ch, float align, float extra);
    void Text(float x, float y, char ch);
    void Text(float x, float y, char ch, float align);
    float StringWidth(const std::string& s);
    float StringWidth(const char* s) { return StringWidth(std::string(s)); }
    float StringWidth(char ch);
    float CharWidth(char ch);

    // ---- image and font loading, pixel buffers (images.cpp) ----
    void LoadImg(int slot, const std::string& name, int cell);
    void LoadImgFull(int slot, const std::string& name, int cell);
    void LoadFont(int slot, const std::string& name);
    void SetFont(int slot);
    void CreateBuffer(int slot, int size);
    void BufferCLS(int slot);
    void BufferFill(int slot, int r, int g, int b, int a);
    void BufferLine(int slot, float x1, float y1, float x2, float y2);
    void BufferPlot(int slot, float x, float y);
    void BufferTile(int dst, int src, float x, float y, int frame);

    // ---- input (input.cpp) ----
    void PollInput(int invertY);
    void NameNextScreenshot();    // builds ASys.ScreenshotName
    int32_t PlayKey(int flag);
    int32_t PlayKeyAll(int flag);
    float Joy(int n);
    int32_t KeyValue(int control, int row);
    void SetKey(int control, int code);
    int GetKey();
    void LockForGet();
    void FlushKeys();
    std::string KeyName(int code);
    float StickX();
    float StickY();
    int JoyDown(int n);
    int JoyDown(int n, int j);
    float JoyAxis(int n);
    float JoyAxis(int n, int j);
    float MouseX();
    float MouseX(int i);
    float MouseY();
    float MouseY(int i);
    int MouseDown();
    int MouseDown(int i);
    int MouseDown_Alt();
    int MouseDown_Alt(int i);
    int MouseHeld();
    int MouseHeld(int i);
    float TouchX();
    float TouchX(int i);
    float TouchY();
    float TouchY(int i);
    int TouchDown();
    int TouchDown(int i);
    int TouchDown_Alt();
    int TouchDown_Alt(int i);
    int TouchHeld();
    int TouchHeld(int i);
    int mdall();
    int MouseIn(float x, float y, float w, float h);
    int MouseIn_Centered(float x, float y, float w, float h);
    int MouseIn_Radius(float x, float y, float r);
    void BumpCursor();
    int Button(int slot, float x, float y, int frame);
    // As Button, but whether a pointer is over the square, down or not: a
    // screen that reads the buttons from its own sample of them asks this.
    int ButtonOver(int slot, float x, float y, int frame);

    // ---- title, keyword, scrambler (scramble.cpp) ----
    void SetTitle(const std::string& title);
    std::string GetTitle();
    void SetKeyword(const std::string& keyword);
    void SetNum(int n);
    int GetNum();
    void Rescramble();
    std::string ScrambleTxt(const std::string& text);
    std::string UnscrambleTxt(const std::string& text);

    // ---- date and time (datetime.cpp) ----
    int Date_Day();
    int Date_Month();
    int Date_Year();
    int Time_Hour();
    int Time_Minute();
    int Time_Second();
    std::string Date_str();
    std::string Time_str();
    std::string DateTime_str();
    std::string DateTime_file();
    std::string DateTime_fileb();

    // ---- maths and geometry (maths.cpp) ----
    float Sin(float deg);
    float Cos(float deg);
    float Atan2(float y, float x);
    float Atan2(float x1, float y1, float x2, float y2);
    float aTan2(float y, float x);
    float aTan2(float x1, float y1, float x2, float y2);
    float Mod(float a, float b);
    float Abs(float x);
    int Abs(int x);
    float WhichWayDoIGo(float from, float to);
    float WhichWayDoIGo(float a, float b, float lo, float hi);
    float Dist(float x1, float y1, float x2, float y2);
    float Pyth(float a, float b);
    int Collide_Point_Circle(float px, float py, float cx, float cy, float r);
    int Collide_Circle_Circle(float x1, float y1, float r1, float x2, float y2, float r2);
    int Collide_Line_Line(float x1, float y1, float x2, float y2,
                          float x3, float y3, float x4, float y4);
    int Collide_Rect_Rect(float x1, float y1, float w1, float h1,
                          float x2, float y2, float w2, float h2);
    int Collide_Rect_Rect_Complex(float x1, float y1, float w1, float h1,
                                  float x2, float y2, float w2, float h2);
    int SpiralAt(int x, int y, int w, int h);

    // ---- seeded random numbers (random.cpp) ----
    void SeedRnd(int32_t s);
    void SeedRnd();
    float Rnd(float a, float b);
    float Rnd(float x);
    int Rand(int a, int b);
    int Rand(int x);
    float tRnd(float a, float b);
    float tRnd(float x);
    int tRand(int a, int b);
    int tRand(int x);

    // ---- string utilities (strings.cpp) ----
    std::string Hex(int n);
    int HexToInt(const std::string& text);
    std::string Bin(int n);
    int BinToInt(const std::string& text);
    int StrToInt(const std::string& text);
    int ToInt(const std::string& text);
    std::string iniLeft(const std::string& text);
    std::string iniRight(const std::string& text);
    std::string Trim(const std::string& text);
    std::string Mid(const std::string& text, int start, int n);
    std::string Left(const std::string& text, int n);
    std::string Right(const std::string& text, int n);
    std::string LeftPad(const std::string& text, int width, char c);
    std::string RightPad(const std::string& text, int width, char c);
    std::string Strip(const std::string& text);
    std::string Split(const std::string& text, char sep, int k);
    int SplitCount(const std::string& text, char sep);
    char* nth(int n);

    // ---- text codecs (codecs.cpp) ----
    char Char64(int v);
    char Char64b(int v);
    int Int64(char ch);
    int Int64b(char ch);
    std::string Char64x4(int32_t n);
    int32_t Int64x4(const char* p);
    int32_t SixDigitString(const std::string& text);
    std::string SixDigitString(int32_t n);
    std::string SixDigitString(int32_t a, int32_t b);
    std::string SixDigitString(int32_t a, int32_t b, int32_t c);
    std::string Qelrunch(const std::string& text);
    std::string Qelurunch(const std::string& packed);
    int32_t Checksum(const std::string& text, int32_t key);
    int32_t Checksum(const std::string& text);
};

// The random generator's whole state. Tools that rewind play to an earlier
// update (the level solver) take it with the game object and put it back, so
// that what follows draws the same numbers as it did the first time.
struct VorlRandomState {
    int32_t seed, count, bit, plus, out, clockSeed;
};
VorlRandomState VorlRandomNow();
void VorlRandomRestore(const VorlRandomState& state);

// ---- file-level state of the framework, shared between its sources ----
extern int64_t GameStartTime;     // clock base of Mills
extern int32_t DebugToggle;       // F1 press-edge latch
extern int32_t ScreenshotToggle;  // F2 press-edge latch
extern int32_t TempstrUse;        // ring slot used last
extern float ViewScale;           // 2 / canvas width
extern int32_t rw2, rh2;          // half canvas size after the trims
extern int32_t iBump;             // trim of this frame
extern int32_t RenderCountLive;
extern int32_t UpdateCountLive;
// Connection gate of GetURL (url.cpp): after a failed exchange the next three
// calls answer empty at once.
extern int32_t CanConnect;
extern int32_t ConnectRetry;
// Advance widths of the bitmap font by character code - 32 (text.cpp).
enum { kFontWidths = 136 };
extern const int32_t fontw[kFontWidths];
