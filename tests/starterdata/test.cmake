# The test reads the starter library and the template where the program of the build tree
# finds them.
add_dependencies(${TEST_NAME} velin_library velin_templates)
