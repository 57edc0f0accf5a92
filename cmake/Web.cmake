# The browser build and its node twin, from the same sources as the
# desktop game. Configured by scripts/build-web.sh with emcmake; the
# dependencies come from scripts/web-deps.sh (TORVANE_WEB_DEPS).
#
#   torvane       the page's program: WebGL 2, touch, Web Audio, the
#                 browser's storage; content and font packed in torvane.data
#   torvane-node  the headless runner for node, reading content, scripts
#                 and the store from the real file system
set(TORVANE_WEB_DEPS "" CACHE PATH "The prefix scripts/web-deps.sh filled")
if(NOT EXISTS "${TORVANE_WEB_DEPS}/lib/libBulletDynamics.a")
  message(FATAL_ERROR "TORVANE_WEB_DEPS (${TORVANE_WEB_DEPS}) has no Bullet: run scripts/web-deps.sh")
endif()
set(TORVANE_FONT_FILE "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf" CACHE FILEPATH
    "The UI font packed into the page's data")

# Native WebAssembly exceptions: the engine catches around every component
# call, and the JavaScript-emulated form is twice as slow.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
set(WEB_INCLUDES ${CMAKE_SOURCE_DIR}/src/platform/web/compat ${TORVANE_WEB_DEPS}/include
    ${TORVANE_WEB_DEPS}/include/bullet)
set(BULLET_LIBS ${TORVANE_WEB_DEPS}/lib/libBulletDynamics.a
    ${TORVANE_WEB_DEPS}/lib/libBulletCollision.a ${TORVANE_WEB_DEPS}/lib/libLinearMath.a)

# --- the engine: the desktop sources less the SQLite store ------------------
file(GLOB PLATFORM_SOURCES CONFIGURE_DEPENDS src/platform/*.cpp src/platform/physics/*.cpp)
list(REMOVE_ITEM PLATFORM_SOURCES ${CMAKE_SOURCE_DIR}/src/platform/StoreSqlite.cpp)
add_library(torvane_platform STATIC ${PLATFORM_SOURCES} src/platform/web/StoreWeb.cpp)
target_include_directories(torvane_platform PUBLIC src)
target_include_directories(torvane_platform SYSTEM BEFORE PUBLIC ${WEB_INCLUDES})
target_compile_definitions(torvane_platform PUBLIC TORVANE_CONTENT_DIR="/content")
target_link_libraries(torvane_platform PUBLIC ${BULLET_LIBS})

# --- the game ----------------------------------------------------------------
set(GAME_FOLDERS state player combat enemies cameras menus)
foreach(folder ${GAME_FOLDERS})
  file(GLOB ${folder}_SOURCES CONFIGURE_DEPENDS src/${folder}/*.cpp)
  add_library(torvane_${folder} STATIC ${${folder}_SOURCES})
  target_link_libraries(torvane_${folder} PUBLIC torvane_platform)
endforeach()
target_link_libraries(torvane_player PUBLIC torvane_state)
target_link_libraries(torvane_combat PUBLIC torvane_state torvane_player)
target_link_libraries(torvane_menus PUBLIC torvane_state)
target_link_libraries(torvane_cameras PUBLIC torvane_state torvane_player)
add_library(torvane_game STATIC src/GameComponents.cpp)
foreach(folder ${GAME_FOLDERS})
  target_link_libraries(torvane_game PUBLIC torvane_${folder})
endforeach()

# --- the browser front end: the window's renderer, mixer and input, with
# the browser's events, WebGL 2 context and audio in place of SDL's --------
file(GLOB WINDOW_SOURCES CONFIGURE_DEPENDS src/platform/window/*.cpp)
foreach(desktopOnly GameWindow.cpp Window.cpp SdlInput.cpp SdlAudio.cpp Screenshot.cpp)
  list(REMOVE_ITEM WINDOW_SOURCES ${CMAKE_SOURCE_DIR}/src/platform/window/${desktopOnly})
endforeach()
add_library(torvane_browser STATIC ${WINDOW_SOURCES} src/platform/web/BrowserApp.cpp
  src/platform/web/WebAudio.cpp src/platform/web/StbCode.cpp)
target_link_libraries(torvane_browser PUBLIC torvane_platform)

set(WEB_LINK -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sTOTAL_STACK=1MB)

add_executable(torvane src/app/main.cpp)
target_include_directories(torvane PRIVATE ${TORVANE_WEB_DEPS}/include)
target_link_libraries(torvane PRIVATE torvane_game torvane_browser)
target_link_options(torvane PRIVATE ${WEB_LINK} -sENVIRONMENT=web,worker
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sMINIFY_HTML=0
  -sEXPORTED_FUNCTIONS=['_main','_malloc','_free','_tv_page_dump']
  -sEXPORTED_RUNTIME_METHODS=['UTF8ToString','stringToUTF8','lengthBytesUTF8']
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/pre.js"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content"
  "SHELL:--preload-file ${TORVANE_FONT_FILE}@/fonts/UiFont.ttf"
  "SHELL:--exclude-file ${CMAKE_SOURCE_DIR}/content/tools")
set_target_properties(torvane PROPERTIES LINK_DEPENDS "${CMAKE_SOURCE_DIR}/web/pre.js")

set(TORVANE_SOURCE_CONTENT "${CMAKE_SOURCE_DIR}/content")
configure_file(web/node-pre.js.in ${CMAKE_BINARY_DIR}/node-pre.js @ONLY)
# torvane-node-run: the runner as one command, as the tests call the desktop binary.
file(WRITE ${CMAKE_BINARY_DIR}/torvane-node-run
  "#!/bin/sh\nexec node --no-experimental-fetch \"$(dirname \"$0\")/torvane-node.js\" \"$@\"\n")
file(CHMOD ${CMAKE_BINARY_DIR}/torvane-node-run PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
  GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
add_executable(torvane-node src/app/main.cpp src/platform/web/NoWindow.cpp)
target_include_directories(torvane-node PRIVATE ${TORVANE_WEB_DEPS}/include)
target_link_libraries(torvane-node PRIVATE torvane_game)
target_link_options(torvane-node PRIVATE ${WEB_LINK} -sENVIRONMENT=node -sNODERAWFS=1
  -sEXPORTED_FUNCTIONS=['_main','_malloc','_free']
  -sEXIT_RUNTIME=1 "SHELL:--pre-js ${CMAKE_BINARY_DIR}/node-pre.js")
set_target_properties(torvane-node PROPERTIES LINK_DEPENDS "${CMAKE_BINARY_DIR}/node-pre.js")

# The number-text check of the web tests (tests/web/numbers.sh).
add_executable(number-text-node tests/web/NumberText.cpp)
target_include_directories(number-text-node SYSTEM BEFORE PRIVATE ${CMAKE_SOURCE_DIR}/src/platform/web/compat)
target_link_options(number-text-node PRIVATE -sENVIRONMENT=node -sEXIT_RUNTIME=1)
