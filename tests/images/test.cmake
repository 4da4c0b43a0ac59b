# The image generator's drawings are checked here too: none may reach outside its picture.
set(VELIN_IMAGEGEN_DIR ${PROJECT_SOURCE_DIR}/resources/generator)
target_sources(${TEST_NAME} PRIVATE
  ${VELIN_IMAGEGEN_DIR}/ImageSet.cpp ${VELIN_IMAGEGEN_DIR}/Canvas.cpp ${VELIN_IMAGEGEN_DIR}/Icons.cpp
  ${VELIN_IMAGEGEN_DIR}/Cursors.cpp ${VELIN_IMAGEGEN_DIR}/Pictures.cpp)
target_include_directories(${TEST_NAME} PRIVATE ${VELIN_IMAGEGEN_DIR})
