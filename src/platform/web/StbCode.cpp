// The code of the stb headers the renderer uses. On the desktop it comes
// compiled in Debian's shared stb library; the browser build compiles it here.
#define STB_RECT_PACK_IMPLEMENTATION
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_rect_pack.h>
#include <stb/stb_truetype.h>
