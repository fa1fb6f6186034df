// Mode steps, overlay pages and loader actions whose screens and rules are
// still to come. Each is called from its place in the mode machine or the
// loader and does nothing yet.
#include "MyGame.h"

void MyGame::Editor() {}
