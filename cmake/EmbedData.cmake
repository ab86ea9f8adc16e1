# Compiles every file of a folder into a static library, reachable at run time by its
# path relative to that folder through platform::EmbeddedFiles.
function(embed_data target folder)
  file(GLOB_RECURSE files_abs CONFIGURE_DEPENDS ${folder}/*)
  set(generated ${CMAKE_CURRENT_BINARY_DIR}/${target}_embedded.cpp)
  add_custom_command(
    OUTPUT ${generated}
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} -DOUTPUT=${generated} -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/EmbedDataGenerate.cmake
    DEPENDS ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/EmbedDataGenerate.cmake
    DEPENDS ${files_abs}
    VERBATIM)
  add_library(${target} STATIC ${generated})
  target_link_libraries(${target} PUBLIC platform)
endfunction()
