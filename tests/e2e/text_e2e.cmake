# The text side of the real binary: through pipes, on a pseudo-terminal, and on a
# pseudo-terminal with the graph in a window on Xvfb (skipped without Xvfb).
find_package(Python3 COMPONENTS Interpreter REQUIRED)
foreach(suite PipeTest PtyTest WindowTest)
  add_test(NAME e2e.text.${suite}
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/text_e2e.py $<TARGET_FILE:conic> ${suite})
  set_tests_properties(e2e.text.${suite} PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77)
endforeach()
