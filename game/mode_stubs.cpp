// Mode steps, overlay pages and loader actions whose screens and rules are
// still to come. Each is called from its place in the mode machine or the
// loader and does nothing yet; the main menu shows its backdrop so the
// program has something to show between loading and the real menu.
#include "MyGame.h"

void MyGame::DoMenu() { Menu_Background(); }
void MyGame::Editor() {}
void MyGame::PauseMenu() {}
