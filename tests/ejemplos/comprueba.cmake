# Runs PROGRAMA --comprobar ARCHIVO as on a machine with no display at all (no
# display named, no platform chosen) and checks its exit status (ESTADO) and
# that its standard error holds MENSAJE.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
          ${PROGRAMA} --comprobar ${ARCHIVO}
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
