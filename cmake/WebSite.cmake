# The browser edition: the game as site/hulvenor.js + hulvenor.wasm + hulvenor.data (the
# asset tree of a desktop build, mounted at /assets), beside the host pages of app/web/site.
if(NOT EXISTS "${HULVENOR_WEB_ASSETS}/.generated")
  message(FATAL_ERROR "HULVENOR_WEB_ASSETS must name the asset tree of a desktop build (scripts/build-web makes one)")
endif()
set(HULVENOR_SITE ${CMAKE_BINARY_DIR}/site)

target_sources(hulvenor PRIVATE app/web/PageInspection.cpp)
set_target_properties(hulvenor PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${HULVENOR_SITE} SUFFIX ".js")
target_link_options(hulvenor PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sFETCH=1 -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sEXPORTED_RUNTIME_METHODS=ccall
  # SDL's audio and the store folder's environment need these runtime functions.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/cmake/web-library-functions.json
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/app/web/pre.js"
  "SHELL:--preload-file ${HULVENOR_WEB_ASSETS}@/assets"
  "SHELL:--exclude-file ${HULVENOR_WEB_ASSETS}/.generated")
set_property(TARGET hulvenor APPEND PROPERTY LINK_DEPENDS
  ${CMAKE_SOURCE_DIR}/app/web/pre.js ${CMAKE_SOURCE_DIR}/cmake/web-library-functions.json ${HULVENOR_WEB_ASSETS}/.generated)

# The pages, their scripts and the start-up picture beside the game.
file(GLOB HULVENOR_PAGE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/web/site/*)
add_custom_target(site ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${HULVENOR_SITE}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${HULVENOR_PAGE_FILES} ${HULVENOR_SITE}/
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${HULVENOR_WEB_ASSETS}/preroll/preroll.png ${HULVENOR_SITE}/startup.png
  VERBATIM)
