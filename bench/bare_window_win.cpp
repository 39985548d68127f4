// The yardstick for the start-up and idle benchmark: a bare Win32 program that
// opens one window of the program's size, centred, paints it one colour, and
// idles as the program's animated logo does: a 20 ms timer, and a 264 x 128
// blit from a memory picture every 30 ms.
#include <windows.h>

namespace {

constexpr int kWidth = 828, kHeight = 701;
constexpr UINT_PTR kTickTimer = 1, kBlitTimer = 2;
constexpr int kBlitWidth = 264, kBlitHeight = 128, kBlitX = 560, kBlitY = 544;

HDC blit_dc = nullptr;
unsigned ticks = 0;

// A memory picture the size of the logo, selected into blit_dc for good.
bool MakeBlitSource() {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = kBlitWidth;
  info.bmiHeader.biHeight = -kBlitHeight;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bitmap || !bits) return false;
  auto* pixels = static_cast<DWORD*>(bits);
  for (int i = 0; i < kBlitWidth * kBlitHeight; ++i) pixels[i] = 0xFF3070C0u;
  blit_dc = CreateCompatibleDC(nullptr);
  return blit_dc && SelectObject(blit_dc, bitmap);
}

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      FillRect(dc, &paint.rcPaint, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
      EndPaint(window, &paint);
      return 0;
    }
    case WM_TIMER:
      if (wparam == kTickTimer) {
        ++ticks;  // the program's repaint tick finds nothing to do most of the time
      } else if (wparam == kBlitTimer) {
        HDC dc = GetWindowDC(window);
        BitBlt(dc, kBlitX, kBlitY, kBlitWidth, kBlitHeight, blit_dc, 0, 0, SRCCOPY);
        ReleaseDC(window, dc);
      }
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wparam, lparam);
  }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  WNDCLASSW wc{};
  wc.lpfnWndProc = Procedure;
  wc.hInstance = instance;
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.lpszClassName = L"VelmarinBareWindow";
  if (!RegisterClassW(&wc) || !MakeBlitSource()) return 1;
  const int x = (GetSystemMetrics(SM_CXSCREEN) - kWidth) / 2;
  const int y = (GetSystemMetrics(SM_CYSCREEN) - kHeight) / 2;
  HWND window = CreateWindowExW(0, wc.lpszClassName, L"bare", WS_POPUP, x, y, kWidth, kHeight, nullptr,
                                nullptr, instance, nullptr);
  if (!window) return 1;
  SetTimer(window, kTickTimer, 20, nullptr);
  SetTimer(window, kBlitTimer, 30, nullptr);
  ShowWindow(window, SW_SHOW);
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}
