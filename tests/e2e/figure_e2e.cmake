# `conic figure` through the real binary: the SVG of every kind read back and checked, the golden
# SVGs, PNG and PDF through librsvg (pdfinfo and pdftoppm read the PDF back), the failures,
# hostile input under time and memory limits, an equation from a file and the messages in the
# locale's language, and librsvg loaded by those runs alone.
find_package(Python3 COMPONENTS Interpreter REQUIRED)
foreach(suite FigureGeometry FigureGolden FigureRaster FigureFailures FigureHostile FigureHandout
    FigureShell FigureLoading)
  add_test(NAME e2e.figure.${suite}
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/figure_e2e.py $<TARGET_FILE:conic>
            ${CMAKE_CURRENT_LIST_DIR}/../figure/golden ${suite})
  set_tests_properties(e2e.figure.${suite} PROPERTIES TIMEOUT 180 SKIP_RETURN_CODE 77)
endforeach()
# The label sweeps place some two thousand labels, each tried against its neighbours' ink: under
# the sanitizers on a loaded machine that takes minutes.
set_tests_properties(e2e.figure.FigureHandout PROPERTIES TIMEOUT 900)
