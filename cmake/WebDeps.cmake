# The browser build's dependencies, under the target names the desktop
# build finds them by: Bullet from scripts/web-deps.sh (TORVANE_WEB_DEPS),
# the header-only libraries linked there from the installed Debian
# packages, and the toolchain's own WebGL 2 and libraries for the rest.
set(TORVANE_WEB_DEPS "" CACHE PATH "The prefix scripts/web-deps.sh filled")
if(NOT EXISTS "${TORVANE_WEB_DEPS}/lib/libBulletDynamics.a")
  message(FATAL_ERROR "TORVANE_WEB_DEPS (${TORVANE_WEB_DEPS}) has no Bullet: run scripts/web-deps.sh")
endif()
set(TORVANE_TESTS OFF CACHE BOOL "" FORCE)
set(TORVANE_BENCH OFF CACHE BOOL "" FORCE)
set(TORVANE_PCH OFF CACHE BOOL "" FORCE)

# Native WebAssembly exceptions: the engine catches around every component
# call, and the JavaScript-emulated form is twice as slow.
add_compile_options(-fwasm-exceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fwasm-exceptions)

set(deps ${TORVANE_WEB_DEPS})
foreach(name glm::glm nlohmann_json::nlohmann_json PkgConfig::BULLET PkgConfig::STB SQLite::SQLite3
        Threads::Threads SDL2::SDL2 OpenGL::OpenGL OpenGL::EGL PkgConfig::GLES)
  add_library(${name} INTERFACE IMPORTED)
endforeach()
# <coroutine> and <charconv> completed for this toolchain's library, before its own.
target_include_directories(glm::glm SYSTEM BEFORE INTERFACE
  ${CMAKE_SOURCE_DIR}/src/platform/web/compat ${deps}/include)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${deps}/include)
target_include_directories(PkgConfig::STB SYSTEM INTERFACE ${deps}/include)
target_include_directories(PkgConfig::BULLET SYSTEM INTERFACE ${deps}/include/bullet)
target_link_libraries(PkgConfig::BULLET INTERFACE ${deps}/lib/libBulletDynamics.a
  ${deps}/lib/libBulletCollision.a ${deps}/lib/libLinearMath.a)
set(TWEENY_INCLUDE_DIR "${TORVANE_WEB_DEPS}/include")
set(CLI11_INCLUDE_DIR "${TORVANE_WEB_DEPS}/include")
