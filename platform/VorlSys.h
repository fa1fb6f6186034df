// VorlSys: the platform back end. The only code that talks to GLFW, OpenGL,
// OpenAL, the Ogg Vorbis decoder, LodePNG, sockets and the runtime's files. The framework
// (VorlCore) reaches it through the one static instance ASys; the game never
// calls it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct GLFWwindow;
typedef struct ALCdevice_struct ALCdevice;
typedef struct ALCcontext_struct ALCcontext;

// Sizes shared by the back end and the framework.
enum {
    kDrawRecordDoubles = 30,       // one draw record
    kDrawQueueRecords = 16666,     // records one update may queue
    kRenderCopyRecords = 50000,    // records the render copy holds
    kImageSlots = 105,             // image slots 0..104
    kSoundSlots = 105,             // sound slots 0..104
    kKeyNames = 350,               // key names by GLFW key code
    kBulkBufferBytes = 20000,      // the bulk write buffer
    kTempstrSysBytes = 1024,       // the back end's formatting buffer
    kControls = 16,                // redefinable controls
    kBindingRows = 64,             // rows of the binding table
    kJoysticks = 4,
    kAudioSources = 32,            // 31 for effects, the last for music
    kMusicBuffers = 4
};

// Value returned by integer reads past the end of a file; the save reader
// skips values at or below it.
constexpr int32_t kNoValue = INT32_MIN;

// Draw record kinds (slot 0 of a record).
enum DrawKind {
    KindRect = 1, KindQuad = 2, KindOval = 3, KindFan = 5, KindTri = 6,
    KindImage = 11, KindQuadImage = 12, KindImageBlur = 13, KindBlend = 50
};

// Blend modes carried by a KindBlend record.
enum BlendMode { BlendAlpha = 1, BlendAdd = 2, BlendSoftAdd = 3 };

// Elements of the draw state DrawSet.
enum DrawSetIndex {
    DS_Colour1 = 0,        // 0..3 alpha, red, green, blue
    DS_Colour2 = 4,        // 4..7 alpha, red, green, blue
    DS_DrawRot = 8,
    DS_LineHalfThick = 9,
    DS_SizeX = 11,
    DS_SizeY = 12,
    DS_ClsColour = 21,     // 21..23
    DS_ClsTarget = 24,     // 24..26
    DS_ClsFade = 27,
    DS_Depth = 31,         // 31, 32
    DS_Smoothing = 49
};

// Fixed action flags (index into VorlSys::Button).
enum ButtonFlag {
    FlagUp = 0, FlagLeft = 3, FlagRight = 5, FlagDown = 8,
    FlagButton1 = 10, FlagButton2 = 11, FlagButton3 = 12, FlagButton4 = 13,
    FlagButton5 = 14, FlagButton6 = 15,
    FlagFocus = 63, FlagF2 = 64, FlagF11 = 65, FlagF10 = 66, FlagF9 = 67, FlagF1 = 68,
    FlagEnter = 98, FlagEscape = 99, FlagQuit = 100
};

// Elements of a pointer record (VorlSys::Touch[i]).
enum PointerField {
    PointerX = 1, PointerY = 2, PointerOldX = 3, PointerOldY = 4,
    PointerDown = 5, PointerDownAlt = 6, PointerHeld = 7, PointerDX = 8, PointerDY = 9
};

// Elements of a joystick block beyond the buttons (0..49) and axes (50..97).
enum { JoyAxisBase = 50, JoyRestSeen = 98, JoyPresent = 99 };

class VorlSys {
public:
    VorlSys();
    ~VorlSys();
    VorlSys(const VorlSys&) = delete;
    VorlSys& operator=(const VorlSys&) = delete;

    // ---- state, in this order ----
    double Draw[kDrawQueueRecords * kDrawRecordDoubles + 20]; // 500,000: the draw queue
    int32_t DrawTo;               // records queued in this update
    float DrawSet[50];            // the draw state
    int32_t CurBlend;             // blend mode in force in this update
    int32_t FontImage;            // image slot of the current font
    float offx, offy;             // half canvas width and height (units)
    int32_t CanvasWidth, CanvasHeight;
    int32_t PolyCount, ObjCount;  // triangles and records of the last frame
    float VirtualWidth;           // 800 landscape, 512 portrait
    float VirtualScale;           // 1.0 landscape, 1.5625 portrait
    float Ratio;                  // framebuffer width / height
    std::string URLGrabbed;       // body of the last HTTP reply
    int32_t iFrames[kImageSlots];      // frames per slot, -1 not loaded
    float iSizeScaled[kImageSlots];    // draw scale
    int32_t iFramesSquare[kImageSlots];// frame edge in pixels
    char ScreenshotName[128];
    int32_t MusicPlaying, MusicLoop, MusicBufferTo;
    float MusicSet[10];           // [1] pitch, [2] gain, [3] pan
    float MusicVolB;              // music master volume
    int32_t Button[128];          // fixed action flags
    float Touch[10][10];          // pointer records
    float Joy[kJoysticks][100];   // joystick blocks
    int32_t redef[kBindingRows][kControls]; // key-binding table
    float Keyv[128];              // control values

    // ---- start-up, window, shutdown, log (Vorl_glfw3.cpp) ----
    void SysInit(const char* title);
    void SetScreen(int w, int h);
    void FlipFull();
    void Close();
    void Debuglog(const char* msg);
    char* fstrSys(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    std::string SystemUsername();
    void HiResRender();
    void Force1920();
    static void error_callback(int code, const char* description);
    bool HasWindow() const;      // false when no window could be made

    // ---- audio device (audio_device.cpp) ----
    void OpenAudio();            // device, context, 32 sources, 4 music buffers, listener
    void CloseAudio();           // frees what OpenAudio made; no call without a device

    // ---- single-file I/O and bulk buffer (files.cpp) ----
    int32_t WriteFile_Sys(const char* path);
    int32_t ReadFile_Sys(const char* path);
    int32_t CloseFile_Sys();         // 1 when every write, the flush and the close succeeded
    int32_t SyncFile_Sys();          // flushes to the disk; 1 when every write so far succeeded
    void WriteInt_Sys(int32_t v);
    void WriteByte_Sys(char c);
    void WriteBytes_Sys(const char* data, int32_t n);
    void WriteString_Sys(const char* text);
    void BulkInt_Sys(int32_t v);
    void BulkClear_Sys();
    int32_t BulkWrite_Sys();
    int32_t ReadInt_Sys();
    int32_t ReadIntb_Sys();
    int32_t ReadByte_Sys();
    char* ReadString_Sys();
    int32_t FilePos_Sys();
    int32_t FileSeek_Sys(int32_t pos);

    // ---- sound effects (sound.cpp) ----
    void GetWAV(int slot, const char* path);
    void PlayWAV(int slot, float pitch, float volume, float pan, int loop);

    // ---- streamed music (music.cpp) ----
    void PlayMusic_Wav_Sys(const char* path, int loop);
    void PlayMusic_Ogg_Sys(const char* path, int loop);
    void StopMusicSys();
    void HandleMusicSys();
    void BufferMusic_Wav_Sys();
    void BufferMusic_Ogg_Sys();

    // ---- HTTP (http.cpp) ----
    int32_t URLData(const std::string& host, const std::string& path);
    void URLDataOld(const std::string& host, const std::string& path);

    // ---- draw queue (draw_queue.cpp) ----
    void RenderBuffer();
    // Reserves the next queue record and returns its base index in Draw, or
    // -1 when the queue is full (then nothing may be written).
    int ReserveRecord();

    // ---- renderer (renderer.cpp) ----
    void RenderSys(float overscan);
    void RenderFrame(float overscan);   // draws the frame without presenting it
    void PresentFrame();                // swap, screenshot, events
    void RenderRect(int base);
    void RenderQuad(int base);
    void RenderOval(int base);
    void RenderFan(int base);
    void RenderTri(int base);
    void RenderImage(int base);
    void RenderQuadImage(int base);
    void RenderImageBlur(int base);

    // ---- PNG images and sprite sheets (images.cpp) ----
    void GetPNG(int slot, const char* path, unsigned cell);

    // ---- pixel buffers, grab, screenshots (pixels.cpp) ----
    void Buffer_Create(int slot, int size);
    void Buffer_Fill(int slot, int r, int g, int b, int a);
    void Buffer_Line(int slot, float x1, float y1, float x2, float y2,
                     float r, float g, float b, float a);
    void Buffer_Plot(int slot, float x, float y, float r, float g, float b, float a);
    void Buffer_Tile(int dst, int src, float x, float y, int frame);
    void GrabBuffer();
    void Screenshot();
    void ScreenToBuffer();
    void SavePNG(const char* path, int slot, unsigned w, unsigned h);

    // ---- input polling (input.cpp) ----
    void PollInputB(int invertY);
    void FlushKeys();
    int32_t IsBut(int n);
    void BumpCursorSys();

    // ---- key bindings, control values, key names (bindings.cpp) ----
    void ClearKeys();
    void DefineKey(int control, int code);
    void PollRedef();
    void LockAll();
    int AnyKey();
    std::string ButtonName(int code);
    float vKey(int n);
    float vKey(int a, int b);
    void FillKeyNames();
};

extern VorlSys ASys;

// ---- file-level state of the back end, shared between its sources ----

// Window and start-up (Vorl_glfw3.cpp)
extern GLFWwindow* window;
extern int32_t isFullscreen;
extern char GameTitleSys[1024];
extern int32_t DebugMessages;
extern char TempstrSys[kTempstrSysBytes];
extern int32_t NETWORK_TIMEOUT;
extern unsigned char WhiteBlock[256];

// Audio device (audio_device.cpp)
extern ALCdevice* ALdev;
extern ALCcontext* ALctx;
extern unsigned int ALsource[kAudioSources];
extern unsigned int MusicBuffer[kMusicBuffers];
extern unsigned int ALbuffer[kSoundSlots];
extern int32_t ALbufferActive[kSoundSlots];
extern int32_t ALChannel;
extern int32_t ALsourcebuffer[kAudioSources];
bool AudioReady();   // true while a device, context and sources exist

// WAV reading (sound.cpp), shared by the effects and the music stream. Every
// read is bounded by the bytes left in the file.
std::string readTag(FILE* f);            // 4 bytes as text, "" at the end
int32_t readInt(FILE* f);                // 4 bytes LE, kNoValue at the end
int32_t readShort(FILE* f);              // 2 bytes LE 0..65535, kNoValue at the end
int32_t skipBytes(FILE* f, uint32_t n);  // 1 when n bytes were there to skip
long bytesLeft(FILE* f);                 // bytes from the position to the end
struct WavFormat {
    int32_t channels;
    int32_t rate;
    int32_t bytesPerSample;
};
// Reads "RIFF", "WAVE" and a PCM "fmt " chunk of at least 16 bytes (the rest
// skipped); 1 when the file is a PCM WAV and the position is past the format.
int32_t ReadWavFormat(FILE* f, WavFormat* fmt);
int WavALFormat(const WavFormat& fmt);   // 8/16-bit mono/stereo, else 0

// Key names (bindings.cpp)
extern std::string KeyName[kKeyNames];

// Files (files.cpp)
extern unsigned char* OutBuf;
extern int32_t OutBufTo;
extern FILE* MyOpenFile;
extern int32_t FileOpen;

// Render copy of the draw queue (draw_queue.cpp)
extern double DrawR[kRenderCopyRecords * kDrawRecordDoubles];
extern int32_t DrawToRT;
// Copies the draw state snapshot into slots 10..25 of the queue record whose
// slot 0 is Draw[base].
void Getdef(int base);

// Image slots (image_slots.cpp). ImageVersion counts changes of a slot's texels:
// whoever changes Image[slot] or ImageBlur[slot] bumps it, and the renderer
// re-uploads the slot's texture object only when it differs from what it
// uploaded last.
extern std::vector<unsigned char> Image[kImageSlots];
extern std::vector<unsigned char> ImageBlur[kImageSlots];
extern int32_t iFramesW[kImageSlots];
extern float iFramesWz[kImageSlots];
extern int32_t iSize[kImageSlots];
extern uint32_t ImageVersion[kImageSlots];
void TouchImage(int slot);   // bumps ImageVersion[slot]
// The blurred copy of a slot is made on demand, the first time the slot is
// drawn blurred after its texels changed; ImageBlurVersion[slot] is the
// ImageVersion it was made from (0: never made).
extern uint32_t ImageBlurVersion[kImageSlots];
void MakeBlurCopy(int slot);
// Largest texture edge the renderer accepts; queried once a GL context exists.
extern int32_t MaxTextureEdge;

// HTTP (http.cpp). The level-sharing server listens on HttpPort (80); an
// exchange ends twice NETWORK_TIMEOUT after its connect began even while
// bytes keep arriving, and a reply body is kept up to kHttpBodyCap bytes.
// Tests point the client at a loopback server on another port and shorten
// NETWORK_TIMEOUT; the game leaves the port.
extern int32_t HttpPort;
constexpr int32_t kHttpBodyCap = 1 << 20;
constexpr int32_t kWebBufferBytes = 10000;
// Pixel buffers, grab, screenshots (pixels.cpp). The grab and the screenshot
// read the framebuffer through FrameReader: w x h RGBA bytes, rows bottom to
// top, of the frame being shown. Tests install their own.
typedef bool (*FrameReaderFn)(int w, int h, unsigned char* out);
extern FrameReaderFn FrameReader;
// Set by the renderer while it presents a frame: the frame is still in the
// back buffer, about to be swapped in.
extern bool ShownFrameInBackBuffer;
bool ReadShownFrame(int w, int h, unsigned char* out);

// Renderer and input (renderer.cpp, input.cpp)
extern int32_t Wireframe;
extern float OverscanScaleX, OverscanScaleY;
// Statistics of the last frame drawn, for tests and the benchmark: batches
// begun (one texture each) and texture uploads made.
extern int32_t BatchCount;
extern int32_t TextureUploads;
// Size of debug window shape digit (1..7) on a monitor of the given mode;
// false for any other digit.
bool DebugShapeSize(int digit, int monitorW, int monitorH, int* w, int* h);

// ---- test seams ----

// Every window is made through WindowMaker: GLFW's call, unless a test puts
// in one that fails.
struct GLFWmonitor;
typedef GLFWwindow* (*WindowMakerFn)(int w, int h, const char* title, GLFWmonitor* monitor,
                                     GLFWwindow* share);
extern WindowMakerFn WindowMaker;

// Every console line of the program goes through VorlPrint. With a sink set,
// the text goes to the sink instead of standard output (tests read it).
typedef void (*VorlLogSinkFn)(const char* text);
extern VorlLogSinkFn VorlLogSink;
void VorlPrint(const char* text);
void VorlPrintf(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
