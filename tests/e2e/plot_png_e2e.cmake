# Every plotted curve kind through the real binary: `conic --png` for the equations of the golden
# screens, each picture compared pixel for pixel with its golden.
find_package(Python3 COMPONENTS Interpreter REQUIRED)
add_test(NAME e2e.plot.PngGoldens
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/plot_png_e2e.py $<TARGET_FILE:conic>
          ${CMAKE_CURRENT_LIST_DIR}/../golden)
set_tests_properties(e2e.plot.PngGoldens PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77)
