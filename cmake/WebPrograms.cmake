# The browser build's programs, from the same targets as the desktop's:
#
#   torvane       the page's program: WebGL 2, touch, Web Audio, the
#                 browser's storage; content and font packed in torvane.data
#   torvane-node  the headless runner for node, reading content, scripts
#                 and the store from the real file system (torvane-node-run
#                 starts it)
#   number-text-node  the number-text check of the web tests
set(TORVANE_FONT_FILE "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf" CACHE FILEPATH
    "The UI font packed into the page's data")
set(WEB_LINK -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sTOTAL_STACK=1MB)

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
file(WRITE ${CMAKE_BINARY_DIR}/torvane-node-run
  "#!/bin/sh\nexec node --no-experimental-fetch \"$(dirname \"$0\")/torvane-node.js\" \"$@\"\n")
file(CHMOD ${CMAKE_BINARY_DIR}/torvane-node-run PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
  GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
add_executable(torvane-node $<TARGET_OBJECTS:torvane_app> src/platform/web/node/NoWindow.cpp)
target_include_directories(torvane-node PRIVATE ${CLI11_INCLUDE_DIR})
target_link_libraries(torvane-node PRIVATE torvane_game)
target_link_options(torvane-node PRIVATE ${WEB_LINK} -sENVIRONMENT=node -sNODERAWFS=1
  -sEXPORTED_FUNCTIONS=['_main','_malloc','_free'] -sEXIT_RUNTIME=1
  "SHELL:--pre-js ${CMAKE_BINARY_DIR}/node-pre.js")
set_target_properties(torvane-node PROPERTIES LINK_DEPENDS "${CMAKE_BINARY_DIR}/node-pre.js")

add_executable(number-text-node tests/web/NumberText.cpp)
target_link_libraries(number-text-node PRIVATE glm::glm)
target_link_options(number-text-node PRIVATE -sENVIRONMENT=node -sEXIT_RUNTIME=1)
