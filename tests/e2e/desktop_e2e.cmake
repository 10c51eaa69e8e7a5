# The window on a desktop with a window manager (openbox on Xvfb; skipped without them), and the
# window library loaded only when a window opens.
find_package(Python3 COMPONENTS Interpreter REQUIRED)
foreach(suite DesktopTest LoadingTest)
  add_test(NAME e2e.desktop.${suite}
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/desktop_e2e.py $<TARGET_FILE:conic> ${suite})
  set_tests_properties(e2e.desktop.${suite} PROPERTIES TIMEOUT 300 SKIP_RETURN_CODE 77)
endforeach()
