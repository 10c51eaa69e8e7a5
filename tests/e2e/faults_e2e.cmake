# Faults on the real binary: streams that fail or end, absurd answers, an unwritable --png,
# signals on a terminal, and the window closed or its display lost (skipped without Xvfb).
find_package(Python3 COMPONENTS Interpreter REQUIRED)
foreach(suite PipeFaults PngFaults PtyFaults WindowFaults)
  add_test(NAME e2e.faults.${suite}
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/faults_e2e.py $<TARGET_FILE:conic> ${suite})
  set_tests_properties(e2e.faults.${suite} PROPERTIES TIMEOUT 300 SKIP_RETURN_CODE 77)
endforeach()
