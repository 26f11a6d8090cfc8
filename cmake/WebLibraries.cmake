# The web build's libraries (scripts/web builds them with emscripten into STICKRUN_WEB_PREFIX),
# under the same target names the desktop build gets from its packages, so the targets below
# link the same way. libcurl and threads have no part in a browser: their targets are empty
# (HTTP goes through the browser's fetch, src/platform/web/HttpRequestWeb.cpp).
set(STICKRUN_WEB_PREFIX "" CACHE PATH "The prefix holding the web build's libraries (scripts/web-deps)")
if(NOT STICKRUN_WEB_PREFIX OR NOT EXISTS "${STICKRUN_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "The web build needs its libraries: run scripts/web (STICKRUN_WEB_PREFIX=${STICKRUN_WEB_PREFIX})")
endif()
set(web_lib "${STICKRUN_WEB_PREFIX}/lib")
set(web_inc "${STICKRUN_WEB_PREFIX}/include")

function(stickrun_web_library name)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set(libs)
  foreach(lib ${ARGN})
    list(APPEND libs "${web_lib}/lib${lib}.a")
  endforeach()
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${web_inc};${web_inc}/SDL2"
    INTERFACE_LINK_LIBRARIES "${libs}")
endfunction()

stickrun_web_library(SDL2::SDL2 SDL2)
# Order matters for static linking: the add-on libraries before SDL2 and FreeType.
stickrun_web_library(PkgConfig::SDL2_EXTRA SDL2_mixer SDL2_ttf SDL2_image freetype SDL2)
stickrun_web_library(PkgConfig::FONT_LIBS harfbuzz freetype)
target_include_directories(PkgConfig::FONT_LIBS INTERFACE "${web_inc}/freetype2" "${web_inc}/harfbuzz")
stickrun_web_library(box2d::box2d box2d)
stickrun_web_library(SQLite::SQLite3 sqlite3)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${web_inc}")
add_library(CURL::libcurl INTERFACE IMPORTED GLOBAL)
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

# The compiler's libc++ has only the pre-standard coroutine header (see core/Routine.h), and the
# game's JSON reading uses exceptions.
# Symmetric transfer between routines (a routine awaiting another) is a guaranteed tail call.
add_compile_options(-fexceptions -mtail-call -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions -mtail-call)
