# The test reads the catalogues from the build tree's translations folder.
add_dependencies(${TEST_NAME} velin_translations)
