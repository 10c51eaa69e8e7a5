# The graphics screen of the real binary: the window under Xvfb compared with --png (skipped
# when Xvfb is not installed), the run without a display, and the PNG file.
find_package(Python3 COMPONENTS Interpreter REQUIRED)
foreach(suite WindowTest NoDisplayTest PngTest OptionsTest)
  add_test(NAME e2e.window.${suite}
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/window_e2e.py $<TARGET_FILE:conic> ${suite})
  set_tests_properties(e2e.window.${suite} PROPERTIES TIMEOUT 180 SKIP_RETURN_CODE 77)
endforeach()
