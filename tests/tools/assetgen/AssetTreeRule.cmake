# Runs the build's asset rule on a tree of its own: a file deleted and a file changed are
# both made again by the next build, and a build of a whole tree rewrites nothing.
# cmake -DBUILD_DIR=... -DTARGET=... -DTREE=... -P AssetTreeRule.cmake
function(build_tree)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${TARGET}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "building ${TARGET} failed:\n${output}")
  endif()
endfunction()

build_tree()
set(deleted ${TREE}/preroll/preroll.png)
set(changed ${TREE}/fonts/VogueBold.ttf)
file(SHA256 ${deleted} deleted_hash)
file(SHA256 ${changed} changed_hash)
file(REMOVE ${deleted})
file(APPEND ${changed} "changed")

build_tree()
if(NOT EXISTS ${deleted})
  message(FATAL_ERROR "${deleted} was not made again")
endif()
file(SHA256 ${deleted} deleted_again)
file(SHA256 ${changed} changed_again)
if(NOT deleted_again STREQUAL deleted_hash OR NOT changed_again STREQUAL changed_hash)
  message(FATAL_ERROR "the tree was not made again as it was")
endif()

file(TIMESTAMP ${deleted} made "%s")
execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 1.1)
build_tree()
file(TIMESTAMP ${deleted} kept "%s")
if(NOT made STREQUAL kept)
  message(FATAL_ERROR "a whole tree was generated again")
endif()
