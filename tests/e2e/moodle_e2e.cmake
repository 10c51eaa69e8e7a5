# `conic generate --format moodle` through pipes: the quiz as XML (and through xmllint), each
# question read back by a reader of the embedded-answers syntax and graded against the JSON key.
find_package(Python3 COMPONENTS Interpreter REQUIRED)
add_test(NAME e2e.moodle
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/moodle_e2e.py $<TARGET_FILE:conic>)
set_tests_properties(e2e.moodle PROPERTIES TIMEOUT 300 SKIP_RETURN_CODE 77)
