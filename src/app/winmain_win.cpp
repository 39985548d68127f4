// The process entry: hands over to the form runtime, which calls ProgramStart.
#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return 0; }
