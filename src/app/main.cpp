// Marevold PRO: one game window per data folder.
#include "app/program.h"

int main(int argc, char** argv) {
    return marevold::app::RunProgram(argc, argv);
}
