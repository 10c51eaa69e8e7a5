# `conic figure` of surfaces through the real binary: the SVG of every kind read back and its
# drawn points lifted onto the entered surface, the hidden parts checked against the normal, the
# golden SVGs, the PNG, and the OBJ mesh's vertices substituted into the entered equation.
find_package(Python3 COMPONENTS Interpreter REQUIRED)
foreach(suite SurfaceSvg SurfaceGolden SurfaceRaster SurfaceObj SurfaceFile SurfaceFailures)
  add_test(NAME e2e.figure3d.${suite}
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/figure3d_e2e.py $<TARGET_FILE:conic>
            ${CMAKE_CURRENT_LIST_DIR}/../figure/golden ${suite})
  set_tests_properties(e2e.figure3d.${suite} PROPERTIES TIMEOUT 180 SKIP_RETURN_CODE 77)
endforeach()
