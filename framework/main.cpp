// Program entry: hands the program path to the game. The two objects that
// live for the whole run, ASys (the back end) and ThisGame (the game), are
// static objects defined beside their classes.
#include "MyGame.h"

int main(int argc, char** argv) {
    ThisGame.Launch(argc > 0 && argv[0] ? argv[0] : ".");
    return 0;
}
