// Runs inside torvane.js before the game starts: the font packed into
// torvane.data.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.TORVANE_FONT = '/fonts/UiFont.ttf';
});
