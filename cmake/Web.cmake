# The browser build (Emscripten): the game's executable becomes the page's turf-tycoon.js with its
# .wasm and its .data (the baked assets and the fonts, which a browser does not have), and the
# page around it (platform/web) is laid out beside them in <build>/page, the folder to host.

# The whole game, the outside libraries included, catches C++ exceptions.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# The standard library here has coroutines only as the Coroutines TS (platform/ecs/Coroutine.h),
# which clang 14 takes with a warning that it will stop doing so in clang 15.
add_compile_options(-Wno-deprecated-experimental-coroutine)
# A coroutine that resumes another at its end does so through a tail call.
add_compile_options(-mtail-call)
add_link_options(-mtail-call)

function(tt_web_page target)
  set(web ${PROJECT_SOURCE_DIR}/platform/web)
  set(page ${CMAKE_BINARY_DIR}/page)
  find_file(TT_FONT_REGULAR DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  find_file(TT_FONT_BOLD DejaVuSans-Bold.ttf PATHS /usr/share/fonts/truetype/dejavu NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  find_program(RSVG_CONVERT rsvg-convert REQUIRED)
  # The game looks for its assets at <its folder>/../share/turf-tycoon/assets, and the page's
  # program lives at the file system's root.
  set(assets /share/turf-tycoon/assets)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${page})
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -sEXPORTED_FUNCTIONS=_main,_malloc,_free
    # SDL's audio calls runtime helpers that the link leaves out unless named; their names start
    # with a $, which no build tool passes through a shell unharmed, so they wait in a file.
    @${web}/runtime-helpers.rsp
    -lidbfs.js
    "SHELL:--pre-js ${web}/storage.js"
    "SHELL:--pre-js ${web}/clipboard.js"
    "SHELL:--preload-file ${CMAKE_BINARY_DIR}/baked-assets@${assets}"
    "SHELL:--preload-file ${TT_FONT_REGULAR}@${assets}/fonts/DejaVuSans.ttf"
    "SHELL:--preload-file ${TT_FONT_BOLD}@${assets}/fonts/DejaVuSans-Bold.ttf")
  # The .data file is made at the link: a changed asset or page script links again.
  get_property(baked GLOBAL PROPERTY TT_BAKED_ASSETS)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${web}/storage.js ${web}/clipboard.js
    ${web}/runtime-helpers.rsp ${baked})
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DPAGE=${page} -DWEB=${web} -DICON=${PROJECT_SOURCE_DIR}/assets/art/ui/icon.svg
            -DRSVG_CONVERT=${RSVG_CONVERT} -P ${web}/package.cmake
    COMMENT "Laying out the page in ${page}"
    VERBATIM)
endfunction()
