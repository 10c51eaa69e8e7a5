# The libraries of src/, one per folder, each linking only the folders below it (the ranks of
# tests/support/check_layers.py, drawn in the README's Architecture section).
#
# A library sees the headers of its own folder and of the libraries it links, and no others: each
# folder is reached through an include root of its own in the build tree that holds only a link to
# that folder (build/src/plot/include/plot -> src/plot). An include of a folder that the library
# does not link then fails to compile, as the layer check fails it by rank.
#   conic_layer_headers(TARGET)   in the folder's CMakeLists.txt, after the library
get_filename_component(CONIC_SOURCE_ROOT ${CMAKE_CURRENT_LIST_DIR}/../src ABSOLUTE)

function(conic_layer_headers target)
  file(RELATIVE_PATH folder ${CONIC_SOURCE_ROOT} ${CMAKE_CURRENT_SOURCE_DIR})
  set(root ${CMAKE_CURRENT_BINARY_DIR}/include)
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL INTERFACE_LIBRARY)
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
