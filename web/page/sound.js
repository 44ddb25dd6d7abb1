// The PC speaker's tone: one square wave, started once and faded in and out,
// so that it never clicks. Browsers start audio suspended until a key or a
// click, so it is made then; a hidden tab is silent.
'use strict';
(function (root) {
  // Audio may start only in an event that counts as the user's activation
  // (not Esc, nor a modifier alone, a touch only as it ends): started in any
  // other, it stays suspended and the browser logs a warning.
  const QUIET_KEYS = new Set(['Escape', 'Control', 'Shift', 'Alt', 'AltGraph', 'Meta', 'CapsLock', 'NumLock']);
  function activates(event) {
    if (navigator.userActivation) return navigator.userActivation.isActive;
    if (event.type === 'keydown') return !QUIET_KEYS.has(event.key);
    if (event.type === 'pointerup') return event.pointerType !== 'mouse';
    return true;
  }

  function createSound() {
    const sound = {
      context: null,
      gain: null,
      oscillator: null,
      hertz: 0,
      wake() {
        if (!this.context) {
          const Context = window.AudioContext || window.webkitAudioContext;
          if (!Context) return;
          this.context = new Context();
          this.gain = this.context.createGain();
          this.gain.gain.value = 0;
          this.gain.connect(this.context.destination);
          this.oscillator = this.context.createOscillator();
          this.oscillator.type = 'square';
          this.oscillator.connect(this.gain);
          this.oscillator.start();
        }
        if (this.context.state === 'suspended') this.context.resume();
        this.apply();
      },
      tone(hertz) {
        this.hertz = hertz;
        this.apply();
      },
      apply() {
        if (!this.context) return;
        const now = this.context.currentTime;
        const on = this.hertz > 0 && !document.hidden;
        if (on) this.oscillator.frequency.setValueAtTime(this.hertz, now);
        this.gain.gain.setTargetAtTime(on ? 0.08 : 0, now, 0.005);
      },
    };
    for (const type of ['keydown', 'mousedown', 'pointerup', 'touchend']) {
      document.addEventListener(type, (event) => activates(event) && sound.wake(), true);
    }
    document.addEventListener('visibilitychange', () => sound.apply());
    return sound;
  }

  root.createLongdivSound = createSound;
})(this);
