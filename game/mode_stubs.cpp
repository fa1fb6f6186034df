// Mode steps, overlay pages and loader actions whose screens and rules are
// still to come. Each is called from its place in the mode machine or the
// loader and does nothing yet.
#include "MyGame.h"

void MyGame::DoGame() {}
void MyGame::Editor() {}
void MyGame::LoadGame() {}
void MyGame::AfterLevel() {}
void MyGame::DoParticles() {}
void MyGame::DownloadHandler() {}
void MyGame::GetLev(int, int, int) {}
// The pack of SelectedPack, by its global id, into the pack text.
void MyGame::FetchPack() { int k = SelectedPack; if (k >= PackIdOnline) LoadPack(PackSetOnline, k - PackIdOnline); else if (k >= PackIdOwn) LoadPack(PackSetOwn, k - PackIdOwn); else LoadPack(PackSetBuiltIn, k); }
void MyGame::UploadHandler() {}
