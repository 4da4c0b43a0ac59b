# The pictures show the starter library and template and the English catalogue where the
# program of the build tree finds them.
add_dependencies(${TEST_NAME} velin_library velin_templates velin_translations)

# `cmake --build <tree> --target guide-pictures` redraws the guide's pictures in the source tree.
add_custom_target(guide-pictures
  COMMAND ${CMAKE_COMMAND} -E env BUILD=${PROJECT_BINARY_DIR} sh ${PROJECT_SOURCE_DIR}/scripts/guide-pictures.sh
  DEPENDS ${TEST_NAME}
  USES_TERMINAL
  VERBATIM)
