# Runs PROGRAMA --comprobar ARCHIVO with no screen and checks its exit status
# (ESTADO) and that its standard error holds MENSAJE.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${PROGRAMA} --comprobar ${ARCHIVO}
  RESULT_VARIABLE estado
  ERROR_VARIABLE errores
  TIMEOUT 60)
if(NOT estado STREQUAL "${ESTADO}")
  message(FATAL_ERROR "${PROGRAMA} --comprobar ${ARCHIVO}: estado ${estado}, se esperaba ${ESTADO}\n${errores}")
endif()
string(FIND "${errores}" "${MENSAJE}" donde)
if(donde EQUAL -1)
  message(FATAL_ERROR "${PROGRAMA} --comprobar ${ARCHIVO}: falta «${MENSAJE}» en\n${errores}")
endif()
