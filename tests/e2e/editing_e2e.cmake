# The line editor of the answers on a pseudo-terminal: editing keys, history, a paste, Ctrl-Z.
find_package(Python3 COMPONENTS Interpreter REQUIRED)
add_test(NAME e2e.editing.LineEditing
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/editing_e2e.py $<TARGET_FILE:conic>)
set_tests_properties(e2e.editing.LineEditing PROPERTIES TIMEOUT 180 SKIP_RETURN_CODE 77)
