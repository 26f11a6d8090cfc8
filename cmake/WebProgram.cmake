# The web program: stickrun.js, stickrun.wasm and stickrun.data (the game data and the sounds,
# loaded into the page's in-memory file system before start), shown by our own page
# (web/index.html, copied beside them). scripts/web configures this with emcmake.
set(STICKRUN_HOST_SOUNDGEN "" CACHE FILEPATH "A native build of tools/soundgen (scripts/web makes one)")
if(NOT STICKRUN_HOST_SOUNDGEN)
  message(FATAL_ERROR "The web build renders its sounds with a native soundgen: set STICKRUN_HOST_SOUNDGEN (scripts/web)")
endif()

# The sounds, rendered by the native generator from the same recipes as the desktop build.
file(GLOB STICKRUN_SOUND_RECIPES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/sounds/*.json)
set(STICKRUN_SOUNDS_DIR ${CMAKE_BINARY_DIR}/sounds)
set(STICKRUN_SOUND_FILES)
foreach(recipe ${STICKRUN_SOUND_RECIPES})
  get_filename_component(sound ${recipe} NAME_WE)
  set(ogg ${STICKRUN_SOUNDS_DIR}/${sound}.ogg)
  add_custom_command(OUTPUT ${ogg}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${STICKRUN_SOUNDS_DIR}
    COMMAND ${STICKRUN_HOST_SOUNDGEN} ${recipe} ${ogg}
    DEPENDS ${recipe} ${STICKRUN_HOST_SOUNDGEN}
    COMMENT "Rendering sound ${sound}"
    VERBATIM)
  list(APPEND STICKRUN_SOUND_FILES ${ogg})
endforeach()
add_custom_target(sounds ALL DEPENDS ${STICKRUN_SOUND_FILES})
add_dependencies(stickrun sounds)

# In the page's file system the game data is /assets and the sounds /sounds.
set_property(SOURCE src/platform/audio/AudioClip.cpp APPEND PROPERTY COMPILE_DEFINITIONS STICKRUN_SOUNDS_DIR="/sounds")
set_property(SOURCE src/platform/app/GameLoop.cpp PROPERTY COMPILE_DEFINITIONS STICKRUN_SOURCE_DIR="")

set_target_properties(stickrun PROPERTIES SUFFIX ".js")
file(GLOB_RECURSE STICKRUN_ASSET_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
set_property(TARGET stickrun APPEND PROPERTY LINK_DEPENDS ${STICKRUN_ASSET_FILES} ${STICKRUN_SOUND_FILES}
  ${CMAKE_SOURCE_DIR}/web/pre.js)
target_link_options(stickrun PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
  -sFETCH=1 -lidbfs.js -sFORCE_FILESYSTEM=1
  -sEXPORTED_RUNTIME_METHODS=[FS,IDBFS,ccall]
  # SDL's audio resumes the browser's audio context on the first touch or key through these.
  # (their names start with a dollar sign, so they come from a file)
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library-functions.json
  -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/pre.js"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${STICKRUN_SOUNDS_DIR}@/sounds"
  # The text's fonts, where a desktop finds them (Debian's fonts-dejavu-core).
  "SHELL:--preload-file /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf@/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
  "SHELL:--preload-file /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf@/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf")

# Our own page beside the program.
add_custom_command(TARGET stickrun POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/web/index.html ${CMAKE_BINARY_DIR}/index.html
  VERBATIM)
