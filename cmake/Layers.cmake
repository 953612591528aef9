# fm_layer(<name> [FROM <folder>] [ON <layers below>] [USES <outside libraries>]) makes the library fm_<name> from
# <folder>/<name>. The folder is src unless given.
#
# src/ itself is on no include path. Each layer publishes a folder holding only a link to its own sources, so
# "model/..." can be included only by what links fm_model, and an include that points up a layer does not compile.
function(fm_layer name)
  cmake_parse_arguments(arg "" "FROM" "ON;USES" ${ARGN})
  if(NOT arg_FROM)
    set(arg_FROM src)
  endif()
  set(sources_dir ${PROJECT_SOURCE_DIR}/${arg_FROM}/${name})
  set(include_dir ${PROJECT_BINARY_DIR}/layers/${name})
  file(MAKE_DIRECTORY ${include_dir})
  file(CREATE_LINK ${sources_dir} ${include_dir}/${name} SYMBOLIC)

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${sources_dir}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  list(TRANSFORM arg_ON PREPEND fm_)

  if(NOT sources)
    add_library(fm_${name} INTERFACE)
    target_include_directories(fm_${name} INTERFACE ${include_dir})
    target_link_libraries(fm_${name} INTERFACE ${arg_ON})
    return()
  endif()
  add_library(fm_${name} STATIC ${sources})
  target_include_directories(fm_${name} PUBLIC ${include_dir})
  target_link_libraries(fm_${name} PUBLIC ${arg_ON} PRIVATE ${arg_USES})
endfunction()
