// Measures how long a program takes from its start to its first window on the
// screen: it listens to the X display for windows being mapped, starts the
// program, and prints the milliseconds from just before exec to the first map
// of a top-level window, then ends the program. bench/arranque.sh runs it in
// turns for each program and for an empty Qt window.
//   arranque_medidor <program> [arguments...]
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kEsperaMaximaMs = 30000;

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "uso: %s programa [argumentos...]\n", argv[0]);
    return 2;
  }
  xcb_connection_t* x = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(x)) {
    std::fprintf(stderr, "no se puede abrir la pantalla\n");
    return 2;
  }
  xcb_screen_t* pantalla = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
  // Every window mapped as a child of the root, that is every top-level window
  // (there is no window manager on the measuring display).
  const uint32_t mascara = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_void_cookie_t c = xcb_change_window_attributes_checked(x, pantalla->root, XCB_CW_EVENT_MASK, &mascara);
  if (std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> e{xcb_request_check(x, c), &std::free}; e) {
    std::fprintf(stderr, "no se pueden observar las ventanas\n");
    return 2;
  }

  const auto inicio = std::chrono::steady_clock::now();
  const pid_t hijo = fork();
  if (hijo < 0) return 2;
  if (hijo == 0) {
    execvp(argv[1], argv + 1);
    std::perror(argv[1]);
    _exit(127);
  }

  int estado = 1;
  for (;;) {
    std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> ev{xcb_poll_for_event(x), &std::free};
    if (!ev) {
      if (xcb_connection_has_error(x)) break;
      pollfd p{xcb_get_file_descriptor(x), POLLIN, 0};
      const auto pasado =
          std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - inicio).count();
      if (pasado > kEsperaMaximaMs) {
        std::fprintf(stderr, "%s no mostró ninguna ventana\n", argv[1]);
        break;
      }
      poll(&p, 1, 100);
      int s = 0;
      if (waitpid(hijo, &s, WNOHANG) == hijo) {
        std::fprintf(stderr, "%s terminó sin mostrar ninguna ventana\n", argv[1]);
        return 1;
      }
      continue;
    }
    if ((ev->response_type & 0x7f) != XCB_MAP_NOTIFY) continue;
    const auto* mapa = reinterpret_cast<const xcb_map_notify_event_t*>(ev.get());
    if (mapa->override_redirect) continue;  // menus, tooltips
    const auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count();
    std::printf("%.1f\n", ms);
    estado = 0;
    break;
  }
  kill(hijo, SIGKILL);
  waitpid(hijo, nullptr, 0);
  xcb_disconnect(x);
  return estado;
}
